#pragma once
// The backup window: copies the current company's data files into its sub-folder of the
// backup folder the configuration names. The destination can be changed for one backup once
// the title has been clicked and the question answered.
#include <filesystem>

#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class BackUpfrm2 : public Window {
public:
    static constexpr const char* EditQuestion = "Do you want to edit? ";

    explicit BackUpfrm2(App& a);

    forms::Label Label3{*this, "Label3"};
    forms::Frame fraSource{*this, "fraSource"};
    forms::TextBox SourceFolderFlb{*this, "SourceFolderFlb"};
    forms::Frame fraDestination{*this, "fraDestination"};
    forms::TextBox BackupFolder{*this, "BackupFolder"};
    // The folder dialog stands in for the drive and folder lists.
    forms::CommandButton cmdChooseFolder{*this, "cmdChooseFolder"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::CommandButton cmdBackup2{*this, "cmdBackup2"};
    forms::CommandButton cmdBackUp{*this, "cmdBackUp"};
    forms::Frame fraOptions{*this, "fraOptions"};
    forms::OptionButton BackupOption1{*this, "BackupOption1"};
    forms::OptionButton BackupOption2{*this, "BackupOption2"};

    // Makes `folder` the destination of this backup (the configuration keeps its own).
    void chooseDestination(const std::filesystem::path& folder);

    // Copies, checks and tells; true when the backup completed.
    bool backUp();

protected:
    void Form_Load() override;

private:
    void unlock();
    // Copies and checks every file, and tells what stopped it; true when it completed.
    bool copied();

    std::filesystem::path destination_;
};

}  // namespace kestrane

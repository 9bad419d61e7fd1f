#pragma once
// The export window: writes the current company's tenants or properties, with the columns the
// person ticks, to a comma-separated text file in a chosen folder.
#include <array>
#include <filesystem>
#include <vector>

#include "admin/ExportService.h"
#include "app/Window.h"
#include "forms/Controls.h"

namespace kestrane {

class ExportFrm : public Window {
public:
    explicit ExportFrm(App& a);

    forms::Frame Frame1{*this, "Frame1"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 2};  // All Tenants, All Properties
    forms::Label Label1{*this, "Label1"};                                    // "or"
    forms::Frame Frame2{*this, "Frame2"};                                    // the tenant columns
    forms::CheckBox Check1{*this, "Check1"}, Check2{*this, "Check2"}, Check3{*this, "Check3"}, Check4{*this, "Check4"},
        Check5{*this, "Check5"}, Check6{*this, "Check6"}, Check7{*this, "Check7"}, Check8{*this, "Check8"},
        Check9{*this, "Check9"}, Check10{*this, "Check10"}, Check11{*this, "Check11"};
    forms::Frame Frame3{*this, "Frame3"};  // the property columns
    forms::CheckBox Check12{*this, "Check12"}, Check13{*this, "Check13"}, Check14{*this, "Check14"},
        Check16{*this, "Check16"};
    forms::Frame Frame4{*this, "Frame4"};  // the destination
    forms::Label Label2{*this, "Label2"};  // "Save in:"
    // The folder box and the folder dialog stand in for the drive and folder lists.
    forms::TextBox DirSelected{*this, "DirSelected"};
    forms::CommandButton cmdChooseFolder{*this, "cmdChooseFolder"};
    forms::Label Label3{*this, "Label3"};  // "File name:"
    forms::TextBox FileNameTxt{*this, "FileNameTxt"};
    forms::CommandButton CancelCmd{*this, "CancelCmd"};
    forms::CommandButton SaveCmd{*this, "SaveCmd"};
    forms::CommandButton ExitCmd{*this, "ExitCmd"};

    ExportSource source() const;
    const std::filesystem::path& folder() const { return folder_; }
    void chooseFolder(const std::filesystem::path& folder);
    // Writes the file, asking before it replaces one; true when it was written.
    bool exportFile();

protected:
    void Form_Load() override;

private:
    // Shows the frame of the chosen source's columns and offers its file name.
    void showSource();
    std::vector<forms::CheckBox*> boxesOf(ExportSource source);
    // Whether the file may be written: a column is ticked, a name is given, and an existing
    // file is to be replaced.
    bool mayWrite(const std::vector<bool>& ticked, const std::filesystem::path& file);

    std::filesystem::path folder_;
};

}  // namespace kestrane

#pragma once
// "Manager Info.": where a new company is made. It asks for the company's code, creates its
// folder with a configuration and empty property and tenant files, makes it the company in use,
// and takes the heading lines of its bills. Opened by the companies tab's "Add"; once it has
// closed after making a company, the windows are loaded afresh on the new company.
#include "admin/HeadingsPanel.h"
#include "app/Window.h"
#include "core/records/LandlordRecord.h"
#include "forms/Controls.h"

namespace kestrane {

class LandlordEditFrm : public Window {
public:
    explicit LandlordEditFrm(App& a);

    forms::Frame NewCmpnyFrm{*this, "NewCmpnyFrm"};
    forms::Label lblNewCmpny{*this, "lblNewCmpny"};
    forms::TextBox NewCmpnyTxt{*this, "NewCmpnyTxt"};
    forms::CommandButton SaveCmd{*this, "SaveCmd"};
    forms::CommandButton CancelCmd{*this, "CancelCmd"};
    HeadingsPanel headings{*this, "Cancel2Cmd"};
    forms::Label lblCode{*this, "lblCode"};
    forms::TextBox txtLL_CODE{*this, "txtLL_CODE"};
    forms::MenuItem mnuFile{*this, "mnuFile"};
    forms::MenuItem mnuAdd{*this, "mnuAdd"};
    forms::MenuItem mnuDelete{*this, "mnuDelete"};
    forms::MenuItem mnuSave{*this, "mnuSave"};
    forms::MenuItem mnuExit{*this, "mnuExit"};
    forms::MenuItem mnuFont{*this, "mnuFont"};

    // Whether this opening of the window made a company.
    bool companyCreated() const { return created_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void createCompany();
    // Writes the heading lines into the new company's configuration; false, with the person
    // told, when nothing could be written.
    bool writeHeadings(std::string_view routine);
    void saveAndExit();
    // The headings can be saved only into a company this window made: the company in use keeps
    // its own heading lines.
    void headingsFollowCompany();

    LandlordRecord record_;
    bool created_ = false;
};

}  // namespace kestrane

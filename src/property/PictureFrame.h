#pragma once
// The property's picture on tab 0, and the "Insert Picture" frame that chooses one from a
// drive, folder and file list.
#include <filesystem>
#include <string>
#include <vector>

#include "forms/Controls.h"

namespace kestrane {

class PropertyEditFrm;

class PictureFrame {
public:
    static constexpr const char* GraphicFiles = "Graphic files (*.jpg;*.jpeg;*.gif;*.bmp)";
    static constexpr const char* PngFiles = "PNG files (*.png)";
    // The longest picture path the property record keeps whole (its field holds 50
    // characters; a longer path is warned about at 50).
    static constexpr std::size_t LongestPath = 49;

    explicit PictureFrame(PropertyEditFrm& w);

    forms::Form& form;
    forms::Frame Frame4{form, "Frame4"};
    forms::PictureBox Image1{form, "Image1"};
    forms::CommandButton CmdInsertPicture{form, "CmdInsertPicture"};
    forms::Frame FrmInsertPicture{form, "FrmInsertPicture"};
    forms::ComboBox DrvDrive{form, "DrvDrive"};
    forms::Label lblFoldersCaption{form, "lblFoldersCaption"};
    forms::ListBox DirDirectory{form, "DirDirectory"};
    forms::Label LblFolders{form, "LblFolders"};
    forms::Label lblFilesCaption{form, "lblFilesCaption"};
    forms::ListBox FilFiles{form, "FilFiles"};
    forms::ComboBox CboFileType{form, "CboFileType"};
    forms::Label lblSelectedFile{form, "lblSelectedFile"};
    forms::TextBox TxtFileName{form, "TxtFileName"};
    forms::CommandButton CmdOk2{form, "CmdOk2"};

    // Shows the picture of a stored path, or none.
    void show(const std::string& storedPath);
    bool showsPicture() const { return !Image1.picture().empty(); }

    // The folder the folder list points at.
    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(const std::filesystem::path& folder);
    // The mounted volumes the drive list offers.
    static std::vector<std::string> volumes();

    void CmdInsertPicture_Click();
    void CmdOk2_Click();

private:
    void fillFiles();
    // Selects the drive list's entry of the volume that holds `folder`, without moving there.
    void showDriveOf(const std::filesystem::path& folder);
    // Writes the picture path into the property shown; false when it was not written.
    bool writePicturePath();
    // The stored form of a chosen picture. A path too long for the record is kept usable
    // by copying the picture into the company's folder under a short name ("MyBus\Pic0001.jpg"),
    // which backups then carry too.
    std::string storedPictureOf(const std::filesystem::path& chosen);

    PropertyEditFrm& w_;
    std::filesystem::path folder_;
    std::vector<std::string> patterns_;
    bool showingDrive_ = false;
};

}  // namespace kestrane

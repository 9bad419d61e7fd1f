#pragma once
// The property's picture on tab 0, and the "Insert Picture" frame that chooses one from a
// drive, folder and file list.
#include <filesystem>
#include <string>
#include <vector>

#include "forms/Controls.h"

namespace kestrane {

class DetailsTab;
class PropertyTabHost;
class Window;

class PictureFrame {
public:
    static constexpr const char* GraphicFiles = "Graphic files (*.jpg;*.jpeg;*.gif;*.bmp)";
    static constexpr const char* PngFiles = "PNG files (*.png)";
    // The longest picture path the property record keeps whole (its field holds 50
    // characters; a longer path is warned about at 50).
    static constexpr std::size_t LongestPath = 49;

    PictureFrame(Window& window, PropertyTabHost& host, DetailsTab& details);

    forms::Form& form;
    forms::Frame frame{form, "Frame4"};
    forms::PictureBox image{form, "Image1"};
    forms::CommandButton insertButton{form, "CmdInsertPicture"};
    forms::Frame chooser{form, "FrmInsertPicture"};
    forms::ComboBox drives{form, "DrvDrive"};
    forms::Label foldersCaption{form, "lblFoldersCaption"};
    forms::ListBox folders{form, "DirDirectory"};
    forms::Label folderPath{form, "LblFolders"};
    forms::Label filesCaption{form, "lblFilesCaption"};
    forms::ListBox files{form, "FilFiles"};
    forms::ComboBox fileTypes{form, "CboFileType"};
    forms::Label selectedFileCaption{form, "lblSelectedFile"};
    forms::TextBox fileName{form, "TxtFileName"};
    forms::CommandButton okButton{form, "CmdOk2"};

    // Shows the picture of a stored path, or none.
    void show(const std::string& storedPath);
    bool showsPicture() const { return !image.picture().empty(); }

    // The folder the folder list points at.
    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(const std::filesystem::path& folder);
    // The mounted volumes the drive list offers.
    static std::vector<std::string> volumes();

    // "Insert/Remove Picture": opens the chooser, or removes the picture shown.
    void insertOrRemove();
    // The chooser's "Ok": the chosen picture is shown and saved with the details.
    void pictureChosen();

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

    Window& w_;
    PropertyTabHost& host_;
    DetailsTab& details_;
    std::filesystem::path folder_;
    std::vector<std::string> patterns_;
    bool showingDrive_ = false;
};

}  // namespace kestrane

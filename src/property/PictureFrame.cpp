#include "property/PictureFrame.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "core/platform/FileError.h"
#include "core/platform/FileSystem.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"
#include "property/PropertyEditFrm.h"

namespace kestrane {

namespace {

// "Graphic files (*.jpg;*.jpeg)" -> {".jpg", ".jpeg"}
std::vector<std::string> patternsOf(const std::string& entry) {
    std::vector<std::string> out;
    const auto open = entry.find('(');
    const auto close = entry.find(')', open);
    if (open == std::string::npos || close == std::string::npos) return out;
    std::stringstream list(entry.substr(open + 1, close - open - 1));
    std::string pattern;
    while (std::getline(list, pattern, ';'))
        if (pattern.size() > 1 && pattern[0] == '*') out.push_back(lowerAscii(pattern.substr(1)));
    return out;
}
}  // namespace

PictureFrame::PictureFrame(PropertyEditFrm& w) : form(w), w_(w) {
    Frame4.setCaption("");
    Image1.setStretch(true);
    Image1.setContainer(&Frame4);
    CmdInsertPicture.setCaption("Insert/Remove Picture");
    FrmInsertPicture.setCaption("Insert Picture");
    FrmInsertPicture.setVisible(false);
    lblFoldersCaption.setCaption("Folders");
    lblFilesCaption.setCaption("Graphic Files");
    lblSelectedFile.setCaption("Selected File");
    DrvDrive.setStyle(forms::ComboStyle::DropDownList);
    CboFileType.setStyle(forms::ComboStyle::DropDownList);
    CmdOk2.setCaption("Ok");

    CmdInsertPicture.onClick = [this] { CmdInsertPicture_Click(); };
    CmdOk2.onClick = [this] { CmdOk2_Click(); };
    DrvDrive.onClick = [this] {
        if (showingDrive_ || DrvDrive.listIndex() < 0) return;
        const std::filesystem::path drive = DrvDrive.item(DrvDrive.listIndex());
        if (!fsys::isFolder(drive)) {
            w_.session.log.error("PropertyEditFrm_DrvDrive_Change", err::DeviceUnavailable,
                                 errorDescription(err::DeviceUnavailable));
            w_.tell("Drive error!", forms::MsgButtons::OK, forms::MsgIcon::Exclamation, 1, "Error");
            return;
        }
        setFolder(drive);
    };
    DirDirectory.onDblClick = [this] {
        const int at = DirDirectory.listIndex();
        if (at < 0) return;
        const std::string entry = DirDirectory.item(at);
        setFolder(entry == ".." ? folder_.parent_path() : folder_ / entry);
    };
    FilFiles.onClick = [this] {
        if (FilFiles.listIndex() >= 0) TxtFileName.setText(FilFiles.item(FilFiles.listIndex()));
    };
    CboFileType.onClick = [this] {
        patterns_ = CboFileType.listIndex() >= 0 ? patternsOf(CboFileType.item(CboFileType.listIndex()))
                                                  : std::vector<std::string>{};
        fillFiles();
    };
}

std::vector<std::string> PictureFrame::volumes() {
    static const std::set<std::string> skipped = {"proc", "sysfs", "devpts", "cgroup", "cgroup2", "mqueue", "tmpfs",
                                                  "devtmpfs", "securityfs", "pstore", "bpf", "debugfs", "tracefs",
                                                  "configfs", "fusectl", "hugetlbfs", "autofs", "binfmt_misc", "nsfs",
                                                  "overlay", "squashfs"};
    std::vector<std::string> out = {"/"};
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest;
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        if (skipped.count(type) || point == "/" || point.rfind("/proc", 0) == 0 || point.rfind("/sys", 0) == 0 ||
            point.rfind("/dev", 0) == 0 || point.rfind("/run", 0) == 0)
            continue;
        if (std::find(out.begin(), out.end(), point) == out.end()) out.push_back(point);
    }
    return out;
}

void PictureFrame::show(const std::string& storedPath) {
    const std::string path = trimmed(storedPath);
    if (path.empty()) {
        Image1.setPicture("");
        return;
    }
    auto native = fsys::nativePath(path);
    // A picture copied into the company's folder is stored relative to the program folder.
    if (native.is_relative()) native = w_.session.store.programFolder() / native;
    if (!fsys::exists(native)) {
        w_.session.log.error("PropertyEditFrm_ShowPicture", err::FileNotFound, errorDescription(err::FileNotFound));
        Image1.setPicture("");
        return;
    }
    Image1.setPicture(native.string());
}

void PictureFrame::showDriveOf(const std::filesystem::path& folder) {
    // The volume mounted deepest above the folder.
    int best = -1;
    std::size_t bestLength = 0;
    const std::string path = folder.string();
    for (int i = 0; i < DrvDrive.listCount(); ++i) {
        const std::string& volume = DrvDrive.item(i);
        const bool above = path == volume || path.rfind(volume == "/" ? volume : volume + "/", 0) == 0;
        if (above && volume.size() >= bestLength) {
            best = i;
            bestLength = volume.size();
        }
    }
    showingDrive_ = true;
    DrvDrive.setListIndex(best);
    showingDrive_ = false;
}

void PictureFrame::setFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    LblFolders.setCaption(folder_.string());
    DirDirectory.clear();
    if (folder_.has_parent_path() && folder_ != folder_.root_path()) DirDirectory.addItem("..");
    std::vector<std::string> folders;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) folders.push_back(it->path().filename().string());
    std::sort(folders.begin(), folders.end());
    for (const auto& f : folders) DirDirectory.addItem(f);
    fillFiles();
}

void PictureFrame::fillFiles() {
    FilFiles.clear();
    std::vector<std::string> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string ext = lowerAscii(it->path().extension().string());
        if (std::find(patterns_.begin(), patterns_.end(), ext) != patterns_.end())
            files.push_back(it->path().filename().string());
    }
    std::sort(files.begin(), files.end());
    for (const auto& f : files) FilFiles.addItem(f);
}

bool PictureFrame::writePicturePath() {
    // A new property takes its picture path with its first save.
    if (w_.adding()) return true;
    const int n = w_.shownProperty(PropertyEditFrm::TabDetails);
    if (n <= 0) return false;
    auto r = w_.recordToChange(n, "CmdInsertPicture_Click");
    if (!r) return false;
    r->PicturePath = w_.picturePath;
    return w_.writeProperty(n, *r, "CmdInsertPicture_Click");
}

std::string PictureFrame::storedPictureOf(const std::filesystem::path& chosen) {
    const std::string stored = fsys::storedPath(chosen);
    if (utf8::length(stored) <= LongestPath) return stored;
    const std::string extension = lowerAscii(chosen.extension().string());
    std::string copied;
    w_.step("CmdOk2_Click", [&] {
        for (int i = 1; i <= 9999 && copied.empty(); ++i) {
            std::string name = std::to_string(i);
            name = "Pic" + std::string(4 - std::min<std::size_t>(name.size(), 4), '0') + name + extension;
            const auto target = w_.session.store.dataPath() / name;
            if (fsys::exists(target)) continue;
            fsys::copyFile(fsys::nativePath(stored), target);
            copied = w_.session.store.dataFolder() + name;
        }
    });
    return copied.empty() ? stored : copied;
}

void PictureFrame::CmdInsertPicture_Click() {
    if (!showsPicture()) {
        if (CboFileType.findItem(GraphicFiles) < 0) {
            CboFileType.addItem(GraphicFiles);
            CboFileType.addItem(PngFiles);
        }
        CboFileType.setListIndex(CboFileType.findItem(GraphicFiles));
        DrvDrive.clear();
        for (const auto& v : volumes()) DrvDrive.addItem(v);
        if (folder_.empty()) setFolder(std::filesystem::absolute(w_.session.store.programFolder()).lexically_normal());
        else setFolder(folder_);
        showDriveOf(folder_);
        TxtFileName.setText("");
        FrmInsertPicture.setVisible(true);
        return;
    }
    if (!w_.adding() && w_.editingRefused()) return;
    Image1.setPicture("");
    w_.picturePath.clear();
    writePicturePath();
}

void PictureFrame::CmdOk2_Click() {
    const std::string typed = TxtFileName.text();
    if (trimmed(typed).empty()) {
        w_.tell("You must first select a file!");
        FrmInsertPicture.setVisible(false);
        return;
    }
    FrmInsertPicture.setVisible(false);
    if (w_.editingRefused()) return;
    const std::string selected = FilFiles.listIndex() >= 0 ? FilFiles.item(FilFiles.listIndex()) : std::string();
    const std::filesystem::path chosen = typed == selected ? folder_ / selected : fsys::nativePath(typed);
    w_.picturePath = storedPictureOf(chosen);
    show(w_.picturePath);
    // A path that does not fit is not written here; the save below warns about it.
    if (utf8::length(w_.picturePath) <= LongestPath) writePicturePath();
    w_.details.saveThroughPicture();
}

}  // namespace kestrane

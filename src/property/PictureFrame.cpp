/*
 * Shows a property's stored picture and runs an in-window chooser that walks mounted volumes,
 * folders and the files that match the chosen type. Opening the chooser fills the type and drive
 * lists, points the folder list at the last folder (the program folder the first time) and marks
 * the volume holding it. A drive pick or a folder double click moves there and refills both lists.
 * On Ok the file becomes a stored path, copied under a short name when too long, is shown, written
 * into the property shown and saved with the details. Removing clears the picture and writes the
 * empty path.
 */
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
#include "app/Window.h"
#include "property/DetailsTab.h"
#include "property/PropertyTabHost.h"

namespace kestrane {

namespace {

// "Graphic files (*.jpg;*.jpeg)" -> {".jpg", ".jpeg"}
std::vector<std::string> patternsOf(const std::string& entry) {
    std::vector<std::string> out;
    const auto open = entry.find('(');
    // Searching for ')' from the '(' ignores any ')' before it; with no '(' both positions are
    // npos, so the list stays empty.
    const auto close = entry.find(')', open);
    if (open == std::string::npos || close == std::string::npos) return out;
    std::stringstream list(entry.substr(open + 1, close - open - 1));
    std::string pattern;
    while (std::getline(list, pattern, ';'))
        if (pattern.size() > 1 && pattern[0] == '*') out.push_back(lowerAscii(pattern.substr(1)));
    return out;
}
}  // namespace

PictureFrame::PictureFrame(Window& window, PropertyTabHost& host, DetailsTab& details)
    : form(window), w_(window), host_(host), details_(details) {
    frame.setCaption("");
    image.setStretch(true);
    image.setContainer(&frame);
    insertButton.setCaption("Insert/Remove Picture");
    chooser.setCaption("Insert Picture");
    // Hidden until insertOrRemove opens it.
    chooser.setVisible(false);
    foldersCaption.setCaption("Folders");
    filesCaption.setCaption("Graphic Files");
    selectedFileCaption.setCaption("Selected File");
    drives.setStyle(forms::ComboStyle::DropDownList);
    fileTypes.setStyle(forms::ComboStyle::DropDownList);
    okButton.setCaption("Ok");

    insertButton.onClick = [this] { insertOrRemove(); };
    okButton.onClick = [this] { pictureChosen(); };
    drives.onClick = [this] {
        // showDriveOf sets showingDrive_ while it selects an entry, so marking the current volume
        // does not move the folder list.
        if (showingDrive_ || drives.listIndex() < 0) return;
        const std::filesystem::path drive = drives.item(drives.listIndex());
        // A volume that is not a readable folder is logged and reported, and the folder list stays
        // where it was.
        if (!fsys::isFolder(drive)) {
            w_.session.log.error("PropertyEditFrm_DrvDrive_Change", err::DeviceUnavailable,
                                 errorDescription(err::DeviceUnavailable));
            w_.tell("Drive error!", forms::MsgButtons::OK, forms::MsgIcon::Exclamation, 1, "Error");
            return;
        }
        setFolder(drive);
    };
    folders.onDblClick = [this] {
        const int at = folders.listIndex();
        if (at < 0) return;
        const std::string entry = folders.item(at);
        // Entries are the subfolder names of folder_, plus ".." for its parent.
        setFolder(entry == ".." ? folder_.parent_path() : folder_ / entry);
    };
    files.onClick = [this] {
        // pictureChosen compares the name box with this selection to tell a listed file from a
        // typed path.
        if (files.listIndex() >= 0) fileName.setText(files.item(files.listIndex()));
    };
    fileTypes.onClick = [this] {
        // A type entry without a "(...)" list gives no patterns, so the file list comes out empty.
        patterns_ = fileTypes.listIndex() >= 0 ? patternsOf(fileTypes.item(fileTypes.listIndex()))
                                                  : std::vector<std::string>{};
        fillFiles();
    };
}

std::vector<std::string> PictureFrame::volumes() {
    static const std::set<std::string> skipped = {"proc", "sysfs", "devpts", "cgroup", "cgroup2", "mqueue", "tmpfs",
                                                  "devtmpfs", "securityfs", "pstore", "bpf", "debugfs", "tracefs",
                                                  "configfs", "fusectl", "hugetlbfs", "autofs", "binfmt_misc", "nsfs",
                                                  "overlay", "squashfs"};
    // "/" always comes first; if the mount table cannot be read, it is the only entry.
    std::vector<std::string> out = {"/"};
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest;
    // Each mount line is read as device, mount point and type, with the rest of the line
    // discarded.
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        // Virtual file system types and mount points beginning with /proc, /sys, /dev or /run are
        // skipped, as is "/" itself.
        if (skipped.count(type) || point == "/" || point.rfind("/proc", 0) == 0 || point.rfind("/sys", 0) == 0 ||
            point.rfind("/dev", 0) == 0 || point.rfind("/run", 0) == 0)
            continue;
        // A point mounted more than once is listed once.
        if (std::find(out.begin(), out.end(), point) == out.end()) out.push_back(point);
    }
    return out;
}

void PictureFrame::show(const std::string& storedPath) {
    // A blank stored path shows no picture.
    const std::string path = trimmed(storedPath);
    if (path.empty()) {
        image.setPicture("");
        return;
    }
    auto native = fsys::nativePath(path);
    // A picture copied into the company's folder is stored relative to the program folder.
    if (native.is_relative()) native = w_.session.store.programFolder() / native;
    // A missing file is logged only; the picture box is cleared without a message.
    if (!fsys::exists(native)) {
        w_.session.log.error("PropertyEditFrm_ShowPicture", err::FileNotFound, errorDescription(err::FileNotFound));
        image.setPicture("");
        return;
    }
    image.setPicture(native.string());
}

void PictureFrame::showDriveOf(const std::filesystem::path& folder) {
    // The volume mounted deepest above the folder.
    int best = -1;
    std::size_t bestLength = 0;
    const std::string path = folder.string();
    for (int i = 0; i < drives.listCount(); ++i) {
        const std::string& volume = drives.item(i);
        // "/" holds every path; another volume needs the path to equal it or continue with "/", so
        // "/mnt/a" does not hold "/mnt/ab". For "/mnt/data/pics" with "/" and "/mnt/data", the
        // lengths 1 and 9 make "/mnt/data" win.
        const bool above = path == volume || path.rfind(volume == "/" ? volume : volume + "/", 0) == 0;
        if (above && volume.size() >= bestLength) {
            best = i;
            bestLength = volume.size();
        }
    }
    showingDrive_ = true;
    // best stays -1 when no volume holds the folder.
    drives.setListIndex(best);
    showingDrive_ = false;
}

void PictureFrame::setFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    folderPath.setCaption(folder_.string());
    folders.clear();
    // ".." is offered everywhere except at the root.
    if (folder_.has_parent_path() && folder_ != folder_.root_path()) folders.addItem("..");
    std::vector<std::string> names;
    std::error_code ec;
    // A read error ends the listing quietly, keeping the names read so far.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const auto& f : names) folders.addItem(f);
    // The file list follows the new folder with the current patterns.
    fillFiles();
}

void PictureFrame::fillFiles() {
    files.clear();
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Extensions are compared lowercased, so "A.JPG" matches ".jpg"; with no patterns nothing
        // is listed.
        const std::string ext = lowerAscii(it->path().extension().string());
        if (std::find(patterns_.begin(), patterns_.end(), ext) != patterns_.end())
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& f : names) files.addItem(f);
}

bool PictureFrame::writePicturePath() {
    // A new property takes its picture path with its first save.
    if (host_.adding()) return true;
    const int n = host_.shownProperty(PropertyTabHost::TabDetails);
    // No property is shown on the details tab, so nothing is written.
    if (n <= 0) return false;
    auto r = host_.properties().readToChange(n, "CmdInsertPicture_Click");
    if (!r) return false;
    // Only the picture path changes; the rest of the record is written back as freshly read.
    r->PicturePath = details_.picturePath;
    return host_.properties().write(n, *r, "CmdInsertPicture_Click");
}

std::string PictureFrame::storedPictureOf(const std::filesystem::path& chosen) {
    const std::string stored = fsys::storedPath(chosen);
    // The length counts UTF-8 characters, not bytes.
    if (utf8::length(stored) <= LongestPath) return stored;
    const std::string extension = lowerAscii(chosen.extension().string());
    std::string copied;
    w_.step("CmdOk2_Click", [&] {
        // Names Pic0001 to Pic9999 are tried in turn with the picture's extension, and the first
        // one not taken in the data folder is used; i=7 gives "Pic0007.jpg".
        for (int i = 1; i <= 9999 && copied.empty(); ++i) {
            std::string name = std::to_string(i);
            name = "Pic" + std::string(4 - std::min<std::size_t>(name.size(), 4), '0') + name + extension;
            const auto target = w_.session.store.dataPath() / name;
            // A name already in use is skipped, so no picture is overwritten.
            if (fsys::exists(target)) continue;
            fsys::copyFile(fsys::nativePath(stored), target);
            // Setting copied ends the loop.
            copied = w_.session.store.dataFolder() + name;
        }
    });
    // If no free name was found or the step stopped before the copy, the long path is kept.
    return copied.empty() ? stored : copied;
}

void PictureFrame::insertOrRemove() {
    // With no picture shown the button opens the chooser; otherwise it removes the picture.
    if (!showsPicture()) {
        // The two type entries are added once, on the first opening.
        if (fileTypes.findItem(GraphicFiles) < 0) {
            fileTypes.addItem(GraphicFiles);
            fileTypes.addItem(PngFiles);
        }
        fileTypes.setListIndex(fileTypes.findItem(GraphicFiles));
        drives.clear();
        for (const auto& v : volumes()) drives.addItem(v);
        // The first opening starts at the absolute, normalized program folder; later ones reopen
        // the last folder.
        if (folder_.empty()) setFolder(std::filesystem::absolute(w_.session.store.programFolder()).lexically_normal());
        else setFolder(folder_);
        showDriveOf(folder_);
        fileName.setText("");
        chooser.setVisible(true);
        return;
    }
    // A new property is not guarded, since writePicturePath writes nothing for it.
    if (!host_.adding() && host_.editingRefused()) return;
    image.setPicture("");
    details_.picturePath.clear();
    writePicturePath();
}

void PictureFrame::pictureChosen() {
    const std::string typed = fileName.text();
    // A blank name closes the chooser with a message and changes nothing.
    if (trimmed(typed).empty()) {
        w_.tell("You must first select a file!");
        chooser.setVisible(false);
        return;
    }
    chooser.setVisible(false);
    if (host_.editingRefused()) return;
    const std::string selected = files.listIndex() >= 0 ? files.item(files.listIndex()) : std::string();
    // A name equal to the listed selection is a file in folder_; anything else is taken as a typed
    // path, e.g. "/home/x/a.png".
    const std::filesystem::path chosen = typed == selected ? folder_ / selected : fsys::nativePath(typed);
    details_.picturePath = storedPictureOf(chosen);
    show(details_.picturePath);
    // A path that does not fit is not written here; the save below warns about it.
    if (utf8::length(details_.picturePath) <= LongestPath) writePicturePath();
    host_.saveDetailsThroughPicture();
}

}  // namespace kestrane

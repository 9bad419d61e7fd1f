/*
 * Captions and wires the export window, then carries one export from the ticks to the file. The
 * constructor builds each source's check boxes from ExportService's column table by index, so box
 * i and column i always match, and boxesOf hands the boxes back in that same order when the ticks
 * are read. Loading picks the tenants, which shows their frame and offers their file name, and
 * sets the folder to the program folder. Export gathers the ticks, joins the chosen folder and the
 * trimmed file name, asks mayWrite, and runs the write under changeStep with a message naming the
 * file.
 */
#include "admin/ExportFrm.h"

#include <algorithm>

#include "admin/BackupService.h"
#include "core/platform/FileSystem.h"
#include "core/records/Fields.h"

namespace kestrane {

ExportFrm::ExportFrm(App& a) : Window(a, "ExportFrm") {
    setCaption("Export Info");
    Frame1.setCaption("Export");
    for (auto& option : Option1) option.setContainer(&Frame1);
    Option1[0].setCaption("&All Tenants");
    Option1[1].setCaption("All &Properties");
    Label1.setContainer(&Frame1);
    Label1.setCaption("or");
    Frame2.setCaption("Tenant Info. Required");
    Frame3.setCaption("Property Info. Required");
    // Both sources' boxes are set up once here, so switching source only swaps which frame is
    // visible; each caption and starting tick comes from the column list the file is later written
    // from (11 tenant boxes for 11 columns, 4 property boxes for 4).
    for (const auto source : {ExportSource::Tenants, ExportSource::Properties}) {
        const auto& columns = ExportService::columns(source);
        const auto boxes = boxesOf(source);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i]->setContainer(source == ExportSource::Tenants ? &Frame2 : &Frame3);
            boxes[i]->setCaption(columns[i].caption);
            boxes[i]->setValue(columns[i].ticked ? forms::CheckBox::Checked : forms::CheckBox::Unchecked);
        }
    }
    Frame4.setCaption("Destination");
    Label2.setContainer(&Frame4);
    Label2.setCaption("Save in:");
    DirSelected.setContainer(&Frame4);
    // Locked so the folder changes only through chooseFolder, which keeps folder_ and the shown
    // text in step.
    DirSelected.setLocked(true);
    cmdChooseFolder.setContainer(&Frame4);
    cmdChooseFolder.setCaption("Choose Fo&lder...");
    cmdChooseFolder.setToolTip("Choose the folder the file is saved in");
    Label3.setContainer(&Frame4);
    Label3.setCaption("File name:");
    FileNameTxt.setContainer(&Frame4);
    CancelCmd.setContainer(&Frame4);
    CancelCmd.setCaption("&Cancel");
    CancelCmd.setCancel(true);
    SaveCmd.setContainer(&Frame4);
    SaveCmd.setCaption("&Export");
    SaveCmd.setDefault(true);
    ExitCmd.setContainer(&Frame4);
    ExitCmd.setCaption("&Exit");

    for (auto& option : Option1) option.onClick = [this] { showSource(); };
    cmdChooseFolder.onClick = [this] {
        // The dialog opens at the current folder; a cancelled dialog returns nothing and the
        // folder stays as it was.
        if (auto chosen = ui().chooseFolder(forms::FolderRequest{"Save in", folderText(folder_)})) chooseFolder(*chosen);
    };
    SaveCmd.onClick = [this] { exportFile(); };
    CancelCmd.onClick = [this] { unload(); };
    ExitCmd.onClick = [this] { unload(); };
}

void ExportFrm::Form_Load() {
    logEntry("Form_Load");
    Option1[0].setValue(true);
    showSource();
    // The file goes to the program folder unless another one is chosen.
    chooseFolder(session.store.programFolder());
}

// Only the second option means properties; any other state, including neither option set, counts
// as tenants.
ExportSource ExportFrm::source() const {
    return Option1[1].value() ? ExportSource::Properties : ExportSource::Tenants;
}

void ExportFrm::chooseFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    DirSelected.setText(folderText(folder));
}

void ExportFrm::showSource() {
    const bool tenants = source() == ExportSource::Tenants;
    Frame2.setVisible(tenants);
    Frame3.setVisible(!tenants);
    // Switching source replaces any typed file name with that source's name.
    FileNameTxt.setText(ExportService::fileName(source()));
}

std::vector<forms::CheckBox*> ExportFrm::boxesOf(ExportSource source) {
    if (source == ExportSource::Tenants)
        return {&Check1, &Check2, &Check3, &Check4, &Check5, &Check6, &Check7, &Check8, &Check9, &Check10, &Check11};
    return {&Check12, &Check13, &Check14, &Check16};
}

bool ExportFrm::exportFile() {
    logEntry("SaveCmd_Click");
    std::vector<bool> ticked;
    // The ticks follow the box order of boxesOf, which is the order ExportService writes, so
    // ticked[i] belongs to column i.
    for (const auto* box : boxesOf(source())) ticked.push_back(box->value() == forms::CheckBox::Checked);
    // Built before any check: with a blank name this is just the folder, but mayWrite refuses a
    // blank name before the path is used.
    const auto file = folder_ / trimmed(FileNameTxt.text());
    if (!mayWrite(ticked, file)) return false;
    const std::string what = source() == ExportSource::Tenants ? "tenants" : "properties";
    return changeStep("SaveCmd_Click", "The " + what + " were not exported to " + folderText(file) + ".",
                      [&] { ExportService(session.store).write(file, source(), ticked); });
}

bool ExportFrm::mayWrite(const std::vector<bool>& ticked, const std::filesystem::path& file) {
    // With no flag set every line would be empty, so the export is refused before any file is
    // touched.
    if (std::ranges::none_of(ticked, [](bool t) { return t; })) {
        tell(exporting::NoColumns, forms::MsgButtons::OK, forms::MsgIcon::Exclamation);
        return false;
    }
    if (trimmed(FileNameTxt.text()).empty()) {
        tell("Type the name of the file to export to in \"File name:\".", forms::MsgButtons::OK,
             forms::MsgIcon::Exclamation);
        return false;
    }
    // Any answer but Yes leaves the existing file as it is and makes exportFile return false.
    if (!fsys::exists(file)) return true;
    // Nothing is ever written over without asking.
    return tell(folderText(file) + " already exists. Do you want to replace it?", forms::MsgButtons::YesNo,
                forms::MsgIcon::Question, 2, "Export Info") == forms::MsgAnswer::Yes;
}

}  // namespace kestrane

#pragma once
// The printing surface on a Qt paged device: a system printer (QPrinter), the printer of a
// print preview, or a PDF file (QPdfWriter at 1440 dots per inch, so that one device unit is
// one twip). Every device keeps the printout margins, and its paint area is the printable
// area. Texts are measured with the fonts as the device resolves them
// (the faces of print/FontFaces.h).
// Positions in twips are turned into device units here; the painter is never scaled, so fonts
// keep their point sizes.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "print/PrinterPort.h"
#include "print/PrintSurface.h"

class QPagedPaintDevice;
class QWidget;

namespace kestrane::qt {

class QtPrintSurface final : public print::PrintSurface {
public:
    // What ending a document does: a printer sends each document as a job of its own; a PDF
    // file or a preview holds them all, each starting on a new page.
    enum class Documents { SeparateJobs, PagesOfOneFile };

    // Draws on a device its caller keeps; the device's paint rectangle is the printable area.
    QtPrintSurface(QPagedPaintDevice& device, Documents documents);
    ~QtPrintSurface() override;
    QtPrintSurface(const QtPrintSurface&) = delete;
    QtPrintSurface& operator=(const QtPrintSurface&) = delete;

    // A surface that writes a PDF file on `paper`: 1440 dpi, with the printout margins.
    static std::unique_ptr<QtPrintSurface> pdfFile(const std::filesystem::path& file, print::Paper paper);
    // A surface on the system printer of that name (blank: the default printer).
    static std::unique_ptr<QtPrintSurface> printer(const std::string& printerName, int copies, print::Paper paper);

    // Ends what is drawn so far: the last job is sent, the file is complete.
    void close();

    std::optional<print::Size> pictureSize(const std::filesystem::path& file) override;

protected:
    print::Size pageSize() const override;
    print::Size paperSize() const override;
    print::Rect printableArea() const override;
    double measure(const print::Font& font, std::string_view text) const override;
    double averageCharWidth(const print::Font& font) const override;
    double fontHeight(const print::Font& font) const override;
    void drawText(double x, double y, const print::Font& font, std::string_view text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawFill(const print::Rect& area, print::Fill fill) override;
    void drawFormText(const print::FormText& text) override;
    void drawPicture(const std::filesystem::path& file, double x, double y) override;
    void startDocument() override;
    void startPage() override;
    void finishDocument() override;

private:
    QtPrintSurface(std::unique_ptr<QPagedPaintDevice> owned, Documents documents);

    struct Measures {
        QFontMetricsF metrics;
        double averageCharWidth;  // device units
    };

    QFont qtFont(const print::Font& font) const;
    const Measures& measures(const print::Font& font) const;
    const QFontMetricsF& metrics(const print::Font& font) const { return measures(font).metrics; }
    double toDevice(double twips) const { return twips * devicePerTwip_; }
    double toTwips(double units) const { return units / devicePerTwip_; }
    const QImage* image(const std::filesystem::path& file);

    std::unique_ptr<QPagedPaintDevice> owned_;
    QPagedPaintDevice& device_;
    Documents documents_;
    double devicePerTwip_;
    QPainter painter_;
    mutable std::optional<std::pair<print::Font, Measures>> measures_;  // of the font used last
    std::map<std::filesystem::path, QImage> images_;
};

// The page size of `paper`; the paper of the locale is Letter where inches are used, otherwise A4.
QPageSize pageSizeOf(print::Paper paper);
// Lays the device out on `paper` with the printout margins on every edge.
void layOutPage(QPagedPaintDevice& device, print::Paper paper);
// Gives the device (on the paper it has) the printout margins, or the printer's own where they
// are wider.
void keepMargins(QPagedPaintDevice& device);

}  // namespace kestrane::qt

/*
 * Implements the print surface on a Qt paged device: positions arrive in twips and are scaled by
 * devicePerTwip_ into device units, texts are measured with font metrics cached for the last font
 * used, and pictures are loaded once per path. startDocument and finishDocument decide whether
 * documents share one painter session or each becomes a job of its own. close, which the
 * destructor also runs, ends the painter.
 */
#include "qt/QtPrintSurface.h"

#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>

#include "print/FontFaces.h"
#include "qt/QtText.h"

namespace kestrane::qt {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr double kLineWidthTwips = 10;  // half a point: thin, and still seen on paper

// The natural size of a picture: its pixels at the resolution it was saved with, or at
// 96 dots per inch when it holds none.
print::Size naturalSize(const QImage& image) {
    // dotsPerMeter times 0.0254 gives dots per inch: 3780 per metre is 96 dpi, so a picture 960
    // pixels wide is 960 × 1440 / 96 = 14400 twips, ten inches.
    const double perInchX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96;
    const double perInchY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96;
    return {image.width() * kTwipsPerInch / perInchX, image.height() * kTwipsPerInch / perInchY};
}

Qt::Alignment qtAlign(print::Align align) {
    switch (align) {
        case print::Align::Centre: return Qt::AlignHCenter;
        case print::Align::Right: return Qt::AlignRight;
        case print::Align::Left: break;
    }
    return Qt::AlignLeft;
}

const QColor lightGrey(224, 224, 224);

// The average character width as fonts of the classic kind state it: the widths of the
// lowercase letters and the blank, weighted by how often they occur in English text (per
// thousand). Newer fonts, the Liberation fonts among them, state a plain average over all
// their glyphs instead, which makes Tab columns of a proportional font far too wide.
double weightedAverageWidth(const QFontMetricsF& metrics) {
    // The 26 weights and the blank's 166 add up to 1000, so dividing by 1000 gives a true weighted
    // mean: if every glyph were 100 units wide, the result would be 100.
    static constexpr int weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                        56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3, 18, 2};
    double sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i) sum += weights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000;
}

}  // namespace

// devicePerTwip_ is fixed here from the vertical logical resolution: a 1200 dpi printer gives 1200
// / 1440 ≈ 0.833 device units per twip, and the 1440 dpi PDF writer gives 1.
QtPrintSurface::QtPrintSurface(QPagedPaintDevice& device, Documents documents)
    : device_(device), documents_(documents), devicePerTwip_(device.logicalDpiY() / kTwipsPerInch) {}

QtPrintSurface::QtPrintSurface(std::unique_ptr<QPagedPaintDevice> owned, Documents documents)
    : QtPrintSurface(*owned, documents) {
    // device_ was bound to *owned before this move; moving the unique_ptr leaves the device where
    // it is, so the reference stays valid.
    owned_ = std::move(owned);
}

// The destructor body runs before the members are destroyed, so an owned device still exists when
// the painter ends.
QtPrintSurface::~QtPrintSurface() { close(); }

std::unique_ptr<QtPrintSurface> QtPrintSurface::pdfFile(const std::filesystem::path& file, print::Paper paper) {
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(file.string()));
    writer->setResolution(static_cast<int>(kTwipsPerInch));
    layOutPage(*writer, paper);
    return std::unique_ptr<QtPrintSurface>(new QtPrintSurface(std::move(writer), Documents::PagesOfOneFile));
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::printer(const std::string& printerName, int copies,
                                                        print::Paper paper) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printerName.empty()) printer->setPrinterName(toQt(printerName));
    printer->setCopyCount(copies);
    layOutPage(*printer, paper);
    return std::unique_ptr<QtPrintSurface>(new QtPrintSurface(std::move(printer), Documents::SeparateJobs));
}

void QtPrintSurface::close() {
    if (painter_.isActive()) painter_.end();
}

print::Size QtPrintSurface::pageSize() const {
    return {toTwips(device_.width()), toTwips(device_.height())};
}

print::Size QtPrintSurface::paperSize() const {
    // The paper and the printable area come from the page layout in points, times 20: A4, about
    // 595 × 842 points, is about 11900 × 16840 twips.
    const QRectF paper = device_.pageLayout().fullRect(QPageLayout::Point);
    return {paper.width() * kTwipsPerPoint, paper.height() * kTwipsPerPoint};
}

print::Rect QtPrintSurface::printableArea() const {
    const QRectF paint = device_.pageLayout().paintRect(QPageLayout::Point);
    return {paint.left() * kTwipsPerPoint, paint.top() * kTwipsPerPoint, paint.width() * kTwipsPerPoint,
            paint.height() * kTwipsPerPoint};
}

QFont QtPrintSurface::qtFont(const print::Font& font) const {
    QFont f(toQt(print::printedFace(font.name)));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

const QtPrintSurface::Measures& QtPrintSurface::measures(const print::Font& font) const {
    // Only one font is kept: switching back and forth between two fonts rebuilds the metrics each
    // time, and a reference returned earlier is replaced when another font is asked for.
    if (!measures_ || measures_->first != font) {
        QFontMetricsF metrics(qtFont(font), &device_);
        const double average = weightedAverageWidth(metrics);
        measures_.emplace(font, Measures{metrics, average});
    }
    return measures_->second;
}

double QtPrintSurface::measure(const print::Font& font, std::string_view text) const {
    return toTwips(metrics(font).horizontalAdvance(toQt(text)));
}

double QtPrintSurface::averageCharWidth(const print::Font& font) const {
    return toTwips(measures(font).averageCharWidth);
}

double QtPrintSurface::fontHeight(const print::Font& font) const { return toTwips(metrics(font).height()); }

void QtPrintSurface::drawText(double x, double y, const print::Font& font, std::string_view text) {
    painter_.setFont(qtFont(font));
    painter_.setPen(Qt::black);
    // Placed by the baseline, one ascent below the top of the line.
    painter_.drawText(QPointF(toDevice(x), toDevice(y) + metrics(font).ascent()), toQt(text));
}

void QtPrintSurface::drawLine(double x1, double y1, double x2, double y2) {
    // The pen is 10 twips wide in device units: 10 on the PDF writer, about 8.3 at 1200 dpi.
    painter_.setPen(QPen(Qt::black, toDevice(kLineWidthTwips)));
    painter_.drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void QtPrintSurface::drawFill(const print::Rect& area, print::Fill fill) {
    // Any fill other than None paints the same light grey.
    if (fill == print::Fill::None) return;
    painter_.fillRect(QRectF(toDevice(area.left), toDevice(area.top), toDevice(area.width), toDevice(area.height)),
                      lightGrey);
}

void QtPrintSurface::drawFormText(const print::FormText& text) {
    drawFill(text.box, text.background);
    painter_.setFont(qtFont(text.font));
    painter_.setPen(Qt::black);
    const QRectF box(toDevice(text.box.left), toDevice(text.box.top), toDevice(text.box.width),
                     toDevice(text.box.height));
    // TextDontClip lets a text that is larger than its box run past the box instead of being cut
    // off.
    painter_.drawText(box, static_cast<int>(qtAlign(text.align) | Qt::AlignTop | Qt::TextDontClip), toQt(text.text));
}

const QImage* QtPrintSurface::image(const std::filesystem::path& file) {
    auto found = images_.find(file);
    // A file that fails to load is stored as a null image as well, so it is not read again and
    // gives nullptr every time.
    if (found == images_.end()) found = images_.emplace(file, QImage(QString::fromStdString(file.string()))).first;
    return found->second.isNull() ? nullptr : &found->second;
}

std::optional<print::Size> QtPrintSurface::pictureSize(const std::filesystem::path& file) {
    const QImage* picture = image(file);
    if (!picture) return std::nullopt;
    return naturalSize(*picture);
}

void QtPrintSurface::drawPicture(const std::filesystem::path& file, double x, double y) {
    const QImage* picture = image(file);
    if (!picture) return;
    const print::Size size = naturalSize(*picture);
    painter_.drawImage(QRectF(toDevice(x), toDevice(y), toDevice(size.width), toDevice(size.height)), *picture);
}

void QtPrintSurface::startDocument() {
    // The first document begins the painter, which opens the device; while the painter stays
    // active, each later document only turns to a new page.
    if (painter_.isActive())
        device_.newPage();
    else
        painter_.begin(&device_);
}

void QtPrintSurface::startPage() { device_.newPage(); }

void QtPrintSurface::finishDocument() {
    // Ending the painter sends a printer's job, and the next startDocument begins a new one; a PDF
    // file or a preview keeps the painter open until close.
    if (documents_ == Documents::SeparateJobs) painter_.end();
}

QPageSize pageSizeOf(print::Paper paper) {
    switch (paper) {
        case print::Paper::A4: return QPageSize(QPageSize::A4);
        case print::Paper::Letter: return QPageSize(QPageSize::Letter);
        case print::Paper::Local: break;
    }
    // Local paper follows the system locale: Letter where the US imperial system is used, A4
    // everywhere else.
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                         : QPageSize::A4);
}

void layOutPage(QPagedPaintDevice& device, print::Paper paper) {
    device.setPageSize(pageSizeOf(paper));
    keepMargins(device);
}

void keepMargins(QPagedPaintDevice& device) {
    const double points = print::kPageMargin / kTwipsPerPoint;
    device.setPageMargins(QMarginsF(points, points, points, points), QPageLayout::Point);
}

}  // namespace kestrane::qt

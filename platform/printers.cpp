/*
 * Lists the print destinations, opens one as a PrinterDevice and keeps the page layouts chosen for
 * them. A job runs from StartDocument through StartPage and EndPage to EndDocument, or ends in
 * AbandonDocument; the shared base class paints it through a PainterSurface, and the subclass
 * supplies a system queue or a PDF held in memory. A layout accepted in the setup dialog is stored
 * in PrinterPages and applied when a printer is next opened, so a printer already open keeps its
 * own.
 */
#include "platform/printers.h"

#include <map>

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/painter_surface.h"
#include "platform/window.h"
#include "settings/atomic_file.h"

namespace plotvane {
namespace {

constexpr int kPdfResolution = 600;  // dots an inch
constexpr double kPdfMarginMm = 10;
constexpr int kPrintedFontPoints = 10;

}  // namespace

// Keyed by queue name, or by kPdfPrinterName for the PDF printer. A device has an entry only once
// its setup dialog was accepted; until then Find returns null and the device's default layout
// stands.
struct PrinterPages::Layouts {
  std::map<std::string, QPageLayout> byDevice;

  const QPageLayout* Find(const std::string& key) const {
    const auto chosen = byDevice.find(key);
    return chosen == byDevice.end() ? nullptr : &chosen->second;
  }
};

PrinterPages::PrinterPages() : layouts_(std::make_unique<Layouts>()) {}
PrinterPages::~PrinterPages() = default;

namespace {

// Without a stored choice the page is upright A4, 210 x 297 mm, whose 10 mm margins leave 190 x
// 277 mm to paint on.
QPageLayout PdfPageLayout(const PrinterPages::Layouts& pages) {
  if (const QPageLayout* chosen = pages.Find(kPdfPrinterName)) return *chosen;
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm), QPageLayout::Millimeter);
}

// A printer that Qt paints on: the painter, its surface and the steps of
// the job; the device itself comes from the subclass.
class PainterPrinter : public PrinterDevice {
 public:
  PrintablePage Page() const override {
    QPagedPaintDevice& device = Device();
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Millimeter);
    // Dots per millimetre: a device of 600 dots an inch gives 600 / 25.4, about 23.6.
    return PrintablePage{area.width(), area.height(), device.logicalDpiX() / 25.4};
  }
  bool StartDocument(const std::string& name) override {
    SetDocumentName(QString::fromStdString(name));
    // begin() resets the painter's state, so the font is set after it. When it fails there is no
    // surface, and StartPage would return null.
    if (!painter_.begin(&Device())) return false;
    QFont font = QGuiApplication::font();
    font.setPointSize(kPrintedFontPoints);
    painter_.setFont(font);
    surface_ = std::make_unique<PainterSurface>(painter_, SurfaceLook::Smooth);
    return true;
  }
  // The surface stays owned by the printer; the pointer is good until EndDocument or
  // AbandonDocument.
  DrawingSurface* StartPage() override { return surface_.get(); }
  bool EndPage() override { return true; }  // the document has one page, ended with it
  bool EndDocument() override {
    surface_.reset();
    // Ending the painter completes the output, so Finish comes second, and is skipped when end()
    // fails.
    return painter_.end() && Finish();
  }
  void AbandonDocument() override {
    // Discard comes first because ending the painter would complete a system job and let it print.
    // For a PDF, whatever end() still writes stays in memory, since only Finish touches the file.
    Discard();
    StopPainting();
  }

 protected:
  // For the destructors of the devices: a painter must not outlive its device.
  void StopPainting() {
    // Members of a subclass are destroyed before painter_, hence the call from each subclass's
    // destructor, while the device still exists. After EndDocument the painter is inactive and
    // nothing happens here.
    surface_.reset();
    if (painter_.isActive()) painter_.end();
  }
  virtual QPagedPaintDevice& Device() const = 0;
  virtual void SetDocumentName(const QString& name) = 0;
  virtual bool Finish() = 0;
  virtual void Discard() = 0;

 private:
  QPainter painter_;
  std::unique_ptr<PainterSurface> surface_;
};

class SystemPrinter final : public PainterPrinter {
 public:
  SystemPrinter(const PrinterPages::Layouts& pages, const std::string& queue) : printer_(QPrinter::HighResolution) {
    printer_.setPrinterName(QString::fromStdString(queue));
    // Applied after the queue is selected, so that the stored layout goes to that printer.
    if (const QPageLayout* chosen = pages.Find(queue)) printer_.setPageLayout(*chosen);
  }
  ~SystemPrinter() override { StopPainting(); }
  bool IsValid() const { return printer_.isValid(); }

 protected:
  QPagedPaintDevice& Device() const override { return printer_; }
  void SetDocumentName(const QString& name) override { printer_.setDocName(name); }
  bool Finish() override { return printer_.printerState() != QPrinter::Error; }
  void Discard() override { printer_.abort(); }

 private:
  // Mutable because Page() is const and reaches the device through Device(), which hands it out
  // for painting.
  mutable QPrinter printer_;
};

// The page goes into memory and reaches the file only when it is complete.
class PdfFilePrinter final : public PainterPrinter {
 public:
  PdfFilePrinter(const PrinterPages::Layouts& pages, std::string path)
      : path_(std::move(path)), buffer_(&bytes_), writer_(&buffer_) {
    buffer_.open(QIODevice::WriteOnly);
    writer_.setResolution(kPdfResolution);
    writer_.setPageLayout(PdfPageLayout(pages));
    writer_.setCreator(QStringLiteral("Plotvane"));
  }
  ~PdfFilePrinter() override { StopPainting(); }

 protected:
  QPagedPaintDevice& Device() const override { return writer_; }
  void SetDocumentName(const QString& name) override { writer_.setTitle(name); }
  bool Finish() override {
    buffer_.close();
    // The result becomes that of EndDocument, so a file that could not be written is reported as a
    // failed job.
    return WriteFileAtomically(path_, std::string_view(bytes_.constData(), bytes_.size())).Ok();
  }
  void Discard() override { bytes_.clear(); }

 private:
  std::string path_;
  // The order of these members matters: buffer_ writes into bytes_ and writer_ into buffer_, so
  // each is built after the one it points to and destroyed before it.
  QByteArray bytes_;
  QBuffer buffer_;
  mutable QPdfWriter writer_;
};

}  // namespace

DevicesSection SystemDevices() {
  DevicesSection devices;
  for (const QPrinterInfo& printer : QPrinterInfo::availablePrinters()) {
    const std::string queue = printer.printerName().toStdString();
    devices.push_back({queue, SystemPrinterValue(queue)});
  }
  // Added whatever the system reports, so the list has at least this entry.
  devices.push_back({kPdfPrinterName, PdfPrinterValue()});
  return devices;
}

std::unique_ptr<PrinterDevice> OpenSystemPrinter(const PrinterPages& pages, const std::string& queue) {
  auto printer = std::make_unique<SystemPrinter>(*pages.layouts_, queue);
  if (!printer->IsValid()) return nullptr;
  return printer;
}

std::unique_ptr<PrinterDevice> OpenPdfFilePrinter(const PrinterPages& pages, const std::string& path) {
  return std::make_unique<PdfFilePrinter>(*pages.layouts_, path);
}

// An explicit choice wins, then the system's default printer, then a PDF file. Null with
// `cancelled` set means the user gave no path; null without it means an unknown driver or a queue
// that is not valid.
std::unique_ptr<PrinterDevice> OpenChosenPrinter(const PrinterPages& pages, const PrinterChoice& choice,
                                                 const std::function<bool(std::string& path)>& askPdfPath,
                                                 bool& cancelled) {
  cancelled = false;
  std::optional<PrinterDriver> driver = PrinterDriver::PdfFile;
  std::string queue;
  if (choice.chosen) {
    driver = KnownDriver(choice.driver.View());
    queue = std::string(choice.port.View());
  } else if (const QPrinterInfo standard = QPrinterInfo::defaultPrinter(); !standard.isNull()) {
    driver = PrinterDriver::System;
    queue = standard.printerName().toStdString();
  }
  if (!driver) return nullptr;
  if (*driver == PrinterDriver::System) return OpenSystemPrinter(pages, queue);
  // The suggested name, which askPdfPath may replace in place.
  std::string path = "graph.pdf";
  if (!askPdfPath(path)) {
    cancelled = true;
    return nullptr;
  }
  return OpenPdfFilePrinter(pages, path);
}

void ShowPrinterSetup(PrinterPages& pages, PrinterDriver driver, const std::string& device, const std::string& port,
                      TWindow* owner) {
  QPrinter printer(QPrinter::HighResolution);
  // Must match the keys that SystemPrinter and PdfPageLayout look up, or the accepted layout would
  // never be found.
  const std::string key = driver == PrinterDriver::PdfFile ? std::string(kPdfPrinterName) : port;
  if (driver == PrinterDriver::PdfFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The dialog needs a QPrinter, although PDF pages are written by a QPdfWriter; only the page
    // layout passes between the two.
    printer.setPageLayout(PdfPageLayout(*pages.layouts_));
  } else {
    printer.setPrinterName(QString::fromStdString(port));
    if (const QPageLayout* chosen = pages.layouts_->Find(key)) printer.setPageLayout(*chosen);
  }
  QPageSetupDialog dialog(&printer, owner ? owner->Widget() : nullptr);
  dialog.setWindowTitle(QString::fromStdString(device));
  // Cancelling leaves any earlier layout as it was.
  if (dialog.exec() == QDialog::Accepted) pages.layouts_->byDevice[key] = printer.pageLayout();
}

std::unique_ptr<PrinterDevice> OffscreenPdfPrinting::OpenPdfPrinter(const std::string& path) {
  // Comes first because StartDocument asks QGuiApplication for its font and the page's text needs
  // a GUI application.
  application_.Ensure();
  return OpenPdfFilePrinter(pages_, path);
}

}  // namespace plotvane

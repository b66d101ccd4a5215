#pragma once
// A report document laid out onto A4 pages: to a PDF (as bytes, for an atomic write) or to a
// printer. Text stays text (selectable and searchable in the PDF) and pictures are drawn by their
// painters at the page's resolution, as vectors where the painter draws vectors.

#include <functional>
#include <vector>

#include <QByteArray>
#include <QRectF>

#include "graph/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace ferolka {

// Draws a picture block's picture into its rectangle (device coordinates).
using ReportPicture = std::function<void(QPainter&, const QRectF&)>;

// The PDF of the document on A4 pages; pictures[i] draws the blocks with Picture == i (a block
// whose painter is missing leaves its space empty).
QByteArray ReportPdf(const ReportDocument& document, const std::vector<ReportPicture>& pictures);

// The same pages sent to a printer set up by the caller (the print dialog); A4 is asked for.
// False when the printer could not be started.
bool PrintReport(QPrinter& printer, const ReportDocument& document,
                 const std::vector<ReportPicture>& pictures);

// Lays the document out on device's pages with painter (begun on device) and returns the number
// of pages; what ReportPdf and PrintReport share.
int PaintReport(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document,
                const std::vector<ReportPicture>& pictures);

} // namespace ferolka

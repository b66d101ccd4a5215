#include "graph/ReportPages.h"

#include <algorithm>

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "graph/PictureText.h"

namespace ferolka {

namespace {

// The pages' margins; the footer sits in the bottom one.
const QMarginsF PageMargins(20, 18, 20, 18); // millimetres

QFont ReportFont(double points, bool bold = false) {
    QFont font = PictureFont(10, bold);
    font.setPointSizeF(points);
    return font;
}

QString Filled(const std::string& text, int page, int pages) {
    QString filled = PictureText(text);
    filled.replace(QStringLiteral("%1"), QString::number(page));
    filled.replace(QStringLiteral("%2"), QString::number(pages));
    return filled;
}

// One pass over the document: without a painter it only counts the pages, with one it draws them.
class PageFlow {
  public:
    PageFlow(QPainter* painter, QPagedPaintDevice& device, const ReportDocument& document, int pages)
        : painter_(painter), device_(device), document_(document), pages_(pages),
          point_(device.logicalDpiY() / 72.0), width_(device.width()), bottom_(device.height() - Points(18)) {
    }

    int Run(const std::vector<ReportPicture>& pictures) {
        bool first = true;
        for (const ReportBlock& block : document_.Blocks) {
            switch (block.Kind) {
            case ReportBlockKind::Heading:
                Heading(block.Text, first);
                break;
            case ReportBlockKind::Paragraph:
                Paragraph(block.Text);
                break;
            case ReportBlockKind::KeyValues:
                KeyValues(block);
                break;
            case ReportBlockKind::Table:
                Table(block.Cells);
                break;
            case ReportBlockKind::Picture:
                Picture(block, block.Picture >= 0 && block.Picture < static_cast<int>(pictures.size())
                                   ? &pictures[block.Picture]
                                   : nullptr);
                break;
            }
            first = false;
        }
        Footer();
        return page_;
    }

  private:
    double Points(double points) const { return points * point_; }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

    // Starts a new page unless height fits below y_ (or nothing is on this page yet).
    void Reserve(double height) {
        if (y_ + height <= bottom_ || y_ == 0) return;
        Footer();
        if (painter_) device_.newPage();
        ++page_;
        y_ = 0;
    }

    void Footer() {
        if (!painter_ || document_.PageNumbers.empty()) return;
        const QFont font = ReportFont(8);
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        const double top = bottom_ + Points(8);
        painter_->drawText(QRectF(0, top, width_, Metrics(font).height()), Qt::AlignRight | Qt::AlignTop,
                           Filled(document_.PageNumbers, page_, pages_));
    }

    void Text(const QRectF& box, int flags, const QString& text, const QFont& font) {
        if (!painter_) return;
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(box, flags, text);
    }

    void Heading(const std::string& text, bool title) {
        const QFont font = ReportFont(title ? 16 : 12, true);
        const QFontMetricsF metrics = Metrics(font);
        const double before = y_ == 0 ? 0 : Points(title ? 0 : 8);
        const QString q = PictureText(text);
        const double height = metrics.boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap, q).height();
        // Kept with the start of what follows it.
        Reserve(before + height + Points(40));
        if (y_ != 0) y_ += before;
        Text(QRectF(0, y_, width_, height), Qt::TextWordWrap, q, font);
        y_ += height + Points(title ? 6 : 3);
    }

    void Paragraph(const std::string& text) {
        const QFont font = ReportFont(10);
        const QString q = PictureText(text);
        const double height =
            Metrics(font).boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap, q).height();
        Reserve(height);
        Text(QRectF(0, y_, width_, height), Qt::TextWordWrap, q, font);
        y_ += height + Points(4);
    }

    void KeyValues(const ReportBlock& block) {
        const std::vector<ReportRow>& rows = block.Rows;
        const int columns = std::max(block.Columns, 1);
        const double gap = Points(12);
        const double columnWidth = (width_ - gap * (columns - 1)) / columns;
        const QFont font = ReportFont(9.5);
        const QFontMetricsF metrics = Metrics(font);
        double labels = 0, values = 0;
        for (const ReportRow& row : rows) {
            labels = std::max(labels, metrics.horizontalAdvance(PictureText(row.Label)));
            values = std::max(values, metrics.horizontalAdvance(PictureText(row.Value)));
        }
        const double valueLeft = std::min(labels + Points(14), columnWidth / 2);
        const double unitLeft = valueLeft + values + Points(5);
        const double rowHeight = metrics.height() * 1.25;
        const size_t lines = (rows.size() + columns - 1) / columns;
        for (size_t line = 0; line < lines; ++line) {
            Reserve(rowHeight);
            if (painter_ && line % 2 == 0)
                painter_->fillRect(QRectF(0, y_, width_, rowHeight), QColor(242, 242, 242));
            for (int column = 0; column < columns; ++column) {
                const size_t i = line + column * lines;
                if (i >= rows.size()) break;
                const double x = column * (columnWidth + gap);
                const int flags = Qt::AlignVCenter | Qt::TextSingleLine;
                Text(QRectF(x + Points(4), y_, valueLeft - Points(8), rowHeight), flags | Qt::AlignLeft,
                     PictureText(rows[i].Label), font);
                Text(QRectF(x + valueLeft, y_, values, rowHeight), flags | Qt::AlignRight,
                     PictureText(rows[i].Value), font);
                Text(QRectF(x + unitLeft, y_, columnWidth - unitLeft, rowHeight), flags | Qt::AlignLeft,
                     PictureText(rows[i].Unit), font);
            }
            y_ += rowHeight;
        }
        y_ += Points(4);
    }

    void Table(const std::vector<std::vector<std::string>>& cells) {
        if (cells.empty()) return;
        const QFont font = ReportFont(9), bold = ReportFont(9, true);
        const QFontMetricsF metrics = Metrics(bold);
        std::vector<double> widths;
        for (const std::vector<std::string>& row : cells)
            for (size_t c = 0; c < row.size(); ++c) {
                if (widths.size() <= c) widths.push_back(0);
                widths[c] = std::max(widths[c], metrics.horizontalAdvance(PictureText(row[c])) + Points(10));
            }
        double total = 0;
        for (double w : widths)
            total += w;
        // Too wide a table is squeezed to the page; its cells are then cut at their edges.
        const double squeeze = total > width_ ? width_ / total : 1;
        const double rowHeight = metrics.height() * 1.3;
        const auto drawRow = [&](const std::vector<std::string>& row, const QFont& rowFont) {
            double x = 0;
            for (size_t c = 0; c < row.size(); ++c) {
                Text(QRectF(x + Points(3), y_, widths[c] * squeeze - Points(6), rowHeight),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, PictureText(row[c]), rowFont);
                x += widths[c] * squeeze;
            }
            if (painter_) {
                painter_->setPen(QPen(Qt::gray, Points(0.5)));
                painter_->drawLine(QLineF(0, y_ + rowHeight, std::min(total, width_), y_ + rowHeight));
            }
            y_ += rowHeight;
        };
        Reserve(rowHeight * 2);
        drawRow(cells[0], bold);
        for (size_t r = 1; r < cells.size(); ++r) {
            if (y_ + rowHeight > bottom_) {
                Reserve(rowHeight * 2);
                drawRow(cells[0], bold); // the header again on each page
            }
            drawRow(cells[r], font);
        }
        y_ += Points(4);
    }

    void Picture(const ReportBlock& block, const ReportPicture* picture) {
        const QFont font = ReportFont(9);
        const QString caption = PictureText(block.Text);
        const double captionHeight =
            caption.isEmpty()
                ? 0
                : Metrics(font).boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap, caption).height();
        double width = width_;
        double height = width * std::max(block.PictureAspect, 0.01);
        const double room = bottom_ - captionHeight - Points(6);
        if (height > room) { // taller than a page: made smaller to fit one
            width *= room / height;
            height = room;
        }
        Reserve(height + captionHeight + Points(6));
        const QRectF box(0, y_, width, height);
        if (painter_ && picture && *picture) {
            painter_->save();
            (*picture)(*painter_, box);
            painter_->restore();
        }
        y_ += height + Points(4);
        Text(QRectF(0, y_, width_, captionHeight), Qt::TextWordWrap, caption, font);
        y_ += captionHeight + Points(6);
    }

    QPainter* painter_;
    QPagedPaintDevice& device_;
    const ReportDocument& document_;
    int pages_;
    double point_;  // device units in a point
    double width_;  // of the printable area, device units
    double bottom_; // where the page's text ends and its footer begins, device units
    double y_ = 0;
    int page_ = 1;
};

void SetUpPages(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(PageMargins, QPageLayout::Millimeter);
}

} // namespace

int PaintReport(QPainter& painter, QPagedPaintDevice& device, const ReportDocument& document,
                const std::vector<ReportPicture>& pictures) {
    const int pages = PageFlow(nullptr, device, document, 0).Run(pictures);
    return PageFlow(&painter, device, document, pages).Run(pictures);
}

QByteArray ReportPdf(const ReportDocument& document, const std::vector<ReportPicture>& pictures) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        SetUpPages(writer);
        writer.setResolution(600);
        writer.setTitle(PictureText(document.Title));
        writer.setCreator(QStringLiteral("Ferolka"));
        QPainter painter(&writer);
        PaintReport(painter, writer, document, pictures);
    }
    buffer.close();
    return bytes;
}

bool PrintReport(QPrinter& printer, const ReportDocument& document,
                 const std::vector<ReportPicture>& pictures) {
    SetUpPages(printer);
    printer.setDocName(PictureText(document.Title));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PaintReport(painter, printer, document, pictures);
    return painter.end();
}

} // namespace ferolka

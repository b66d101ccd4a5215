#include "platform/qt/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace ferolka {

namespace {

using Wide = __int128; // products of two coordinate spans, up to 2^64

long long Clamp(long long v) {
    return std::clamp<long long>(v, -CanvasCoordinateLimit, CanvasCoordinateLimit);
}

// Smallest integer >= a / b, for b > 0.
Wide CeilDiv(Wide a, Wide b) {
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// Whether step i of a line is drawn: dotted 3 on, 3 off; dashed 18 on, 6 off.
bool PatternOn(PenStyle style, long long i) {
    switch (style) {
    case PenStyle::Dot:
        return i % 6 < 3;
    case PenStyle::Dash:
        return i % 24 < 18;
    default:
        return true;
    }
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

bool ClipToCanvasRange(double& x0, double& y0, double& x1, double& y1) {
    const double limit = CanvasCoordinateLimit;
    auto within = [limit](double v) { return v >= -limit && v <= limit; };
    if (within(x0) && within(y0) && within(x1) && within(y1)) return true;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        for (double* v : {&x0, &y0, &x1, &y1})
            *v = std::isnan(*v) ? 0.0 : std::clamp(*v, -limit, limit);
        return true;
    }
    const double dx = x1 - x0, dy = y1 - y0;
    const std::optional<SegmentPart> part = SegmentPartWithin(x0, y0, dx, dy, -limit, -limit, limit, limit);
    if (!part) return false;
    const double t0 = part->Start, t1 = part->End;
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy, bx = x0 + t1 * dx, by = y0 + t1 * dy;
    x0 = std::clamp(ax, -limit, limit), y0 = std::clamp(ay, -limit, limit);
    x1 = std::clamp(bx, -limit, limit), y1 = std::clamp(by, -limit, limit);
    return true;
}

// Liang-Barsky: each edge cuts the parameters from the start (entering) or from the end (leaving).
std::optional<SegmentPart> SegmentPartWithin(double x, double y, double dx, double dy, double left,
                                             double top, double right, double bottom) {
    SegmentPart part;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x - left, right - x, y - top, bottom - y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            part.Start = std::max(part.Start, t);
        else
            part.End = std::min(part.End, t);
        if (part.Start > part.End) return std::nullopt;
    }
    return part;
}

Canvas::Canvas(QImage& image) : image_(image) {
    if (image_.isNull()) return;
    if (image_.depth() != 32 || image_.format() == QImage::Format_RGBA8888 ||
        image_.format() == QImage::Format_RGBX8888 ||
        image_.format() == QImage::Format_RGBA8888_Premultiplied)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    bits_ = image_.bits(); // detaches a shared image once, here
    stride_ = image_.bytesPerLine();
    width_ = image_.width();
    height_ = image_.height();
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    const long long x0 = std::max<long long>(Clamp(left), 0), x1 = std::min<long long>(Clamp(right), width_);
    const long long y0 = std::max<long long>(Clamp(top), 0), y1 = std::min<long long>(Clamp(bottom), height_);
    for (long long y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        std::fill(row + x0, row + std::max(x0, x1), BrushColor);
    }
}

void Canvas::MoveTo(int x, int y) {
    pos_ = QPoint(int(Clamp(x)), int(Clamp(y)));
}

void Canvas::LineTo(int x, int y) {
    const QPoint end(int(Clamp(x)), int(Clamp(y)));
    DrawLine(pos_.x(), pos_.y(), end.x(), end.y());
    pos_ = end;
}

void Canvas::Stamp(long long x, long long y, int width, QRgb color) {
    const int lo = -(width / 2);
    for (int dy = lo; dy < lo + width; ++dy)
        for (int dx = lo; dx < lo + width; ++dx)
            SetPixel(x + dx, y + dy, color);
}

// Pixel i (0 <= i < n) of the line lies at major = m0 + sm*i, minor = n0 + sn*q(i) with
// q(i) = floor((2*i*aN + aM) / (2*aM)): the nearest pixel to the ideal line, halves away from the
// start. Because q is given in closed form, the walk can start at the first pixel that touches the
// image and stop after the last, drawing exactly the pixels the full walk would.
void Canvas::DrawLine(int x0, int y0, int x1, int y1) {
    if (!bits_) return;
    const long long dx = (long long)x1 - x0, dy = (long long)y1 - y0;
    const long long ax = std::llabs(dx), ay = std::llabs(dy);
    const long long n = std::max(ax, ay);
    if (n == 0) return;
    const int width = std::max(Pen.Width, 1);
    const PenStyle style = width == 1 ? Pen.Style : PenStyle::Solid;
    const QRgb color = Pen.Color;

    // Positions whose stamp touches the image.
    const int lo = -(width / 2), hi = lo + width - 1;
    const long long xa = -hi, xb = width_ - 1 - lo, ya = -hi, yb = height_ - 1 - lo;

    // Both ends beyond the same edge: nothing to draw.
    if ((x0 < xa && x1 < xa) || (x0 > xb && x1 > xb) || (y0 < ya && y1 < ya) || (y0 > yb && y1 > yb)) return;

    const bool xMajor = ax >= ay;
    const long long m0 = xMajor ? x0 : y0, nn0 = xMajor ? y0 : x0;
    const int sm = (xMajor ? dx : dy) < 0 ? -1 : 1, sn = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long aM = xMajor ? ax : ay, aN = xMajor ? ay : ax;
    const long long ma = xMajor ? xa : ya, mb = xMajor ? xb : yb;
    const long long na = xMajor ? ya : xa, nb = xMajor ? yb : xb;

    long long iFirst = 0, iLast = n - 1, q = 0, rem = aM;
    const bool endsInside =
        x0 >= xa && x0 <= xb && x1 >= xa && x1 <= xb && y0 >= ya && y0 <= yb && y1 >= ya && y1 <= yb;
    if (!endsInside) {
        // Major coordinate within [ma, mb].
        if (sm > 0) {
            iFirst = std::max(iFirst, ma - m0);
            iLast = std::min(iLast, mb - m0);
        } else {
            iFirst = std::max(iFirst, m0 - mb);
            iLast = std::min(iLast, m0 - ma);
        }
        // Minor offset q within [qa, qb].
        const long long qa = sn > 0 ? na - nn0 : nn0 - nb;
        const long long qb = sn > 0 ? nb - nn0 : nn0 - na;
        if (qb < 0 || qa > qb) return;
        if (aN == 0) {
            if (qa > 0) return;
        } else {
            const Wide twoM = Wide(2) * aM, twoN = Wide(2) * aN;
            if (qa > 0) iFirst = std::max<long long>(iFirst, (long long)CeilDiv(twoM * qa - aM, twoN));
            const Wide last = CeilDiv(twoM * (Wide(qb) + 1) - aM, twoN) - 1;
            if (last < iLast) iLast = (long long)last;
        }
        if (iFirst > iLast) return;
        // q and the remainder of its numerator at the first drawn pixel.
        const Wide numerator = Wide(2) * iFirst * aN + aM;
        q = (long long)(numerator / (Wide(2) * aM));
        rem = (long long)(numerator % (Wide(2) * aM));
    }

    // Steps in x and y along the major axis and, when the error overflows, along the minor one.
    const long long majorX = xMajor ? sm : 0, majorY = xMajor ? 0 : sm;
    const long long minorX = xMajor ? 0 : sn, minorY = xMajor ? sn : 0;
    long long x = x0 + majorX * iFirst + minorX * q;
    long long y = y0 + majorY * iFirst + minorY * q;
    const long long twoM = 2 * aM, twoN = 2 * aN;
    // Every stamp inside the image: write through a running pointer without checks.
    const bool unchecked = std::min(x0, x1) + lo >= 0 && std::max(x0, x1) + hi < width_ &&
                           std::min(y0, y1) + lo >= 0 && std::max(y0, y1) + hi < height_;
    if (unchecked && (style == PenStyle::Solid || width > 1)) {
        const qsizetype row = stride_ / qsizetype(sizeof(QRgb));
        const qsizetype majorStep = majorX + majorY * row, minorStep = minorX + minorY * row;
        QRgb* p = reinterpret_cast<QRgb*>(bits_ + y * stride_) + x;
        const long long count = iLast - iFirst + 1;
        if (width == 1) {
            for (long long i = 0; i < count; ++i) {
                *p = color;
                p += majorStep;
                rem += twoN;
                if (rem >= twoM) rem -= twoM, p += minorStep;
            }
        } else if (width == 2) {
            for (long long i = 0; i < count; ++i) {
                p[0] = p[-1] = p[-row] = p[-row - 1] = color;
                p += majorStep;
                rem += twoN;
                if (rem >= twoM) rem -= twoM, p += minorStep;
            }
        } else {
            for (long long i = 0; i < count; ++i) {
                for (int sy = lo; sy <= hi; ++sy)
                    for (int sx = lo; sx <= hi; ++sx)
                        p[sy * row + sx] = color;
                p += majorStep;
                rem += twoN;
                if (rem >= twoM) rem -= twoM, p += minorStep;
            }
        }
        return;
    }
    for (long long i = iFirst; i <= iLast; ++i) {
        if (style == PenStyle::Solid || PatternOn(style, i)) Stamp(x, y, width, color);
        x += majorX;
        y += majorY;
        rem += twoN;
        if (rem >= twoM) {
            rem -= twoM;
            x += minorX;
            y += minorY;
        }
    }
}

// Pixel centres are tested against the ellipse in half-pixel units, exactly, in integers:
// a centre at offsets (u, v) from the box's centre lies inside an ellipse with axes (A, B) when
// u^2 * B^2 + v^2 * A^2 <= A^2 * B^2.
Canvas::EllipsePart Canvas::EllipsePixel(long long w, long long h, long long ring, long long x, long long y) {
    const long long iw = w - 2 * ring, ih = h - 2 * ring; // the filled inside
    const Wide u = 2 * x + 1 - w, v = 2 * y + 1 - h;
    if (u * u * (Wide(h) * h) + v * v * (Wide(w) * w) > Wide(w) * w * (Wide(h) * h))
        return EllipsePart::Outside;
    if (iw > 0 && ih > 0 &&
        u * u * (Wide(ih) * ih) + v * v * (Wide(iw) * iw) <= Wide(iw) * iw * (Wide(ih) * ih))
        return EllipsePart::Inside;
    return EllipsePart::Outline;
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!bits_) return;
    const long long left = std::min(Clamp(x1), Clamp(x2)), right = std::max(Clamp(x1), Clamp(x2));
    const long long top = std::min(Clamp(y1), Clamp(y2)), bottom = std::max(Clamp(y1), Clamp(y2));
    const long long w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    const long long ring = std::max(Pen.Width, 1);
    const long long xs = std::max(left, 0LL), xe = std::min(right, (long long)width_);
    const long long ys = std::max(top, 0LL), ye = std::min(bottom, (long long)height_);
    if (xs >= xe || ys >= ye) return;

    // Small ellipses (the markers of a series, all alike) reuse the shape worked out last.
    const bool cached = w <= 64 && h <= 64;
    if (cached && (w != maskWidth_ || h != maskHeight_ || ring != maskRing_)) {
        maskWidth_ = int(w), maskHeight_ = int(h), maskRing_ = int(ring);
        mask_.resize(size_t(w * h));
        for (long long y = 0; y < h; ++y)
            for (long long x = 0; x < w; ++x)
                mask_[size_t(y * w + x)] = EllipsePixel(w, h, ring, x, y);
    }
    for (long long y = ys; y < ye; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        for (long long x = xs; x < xe; ++x) {
            const EllipsePart part = cached ? mask_[size_t((y - top) * w + (x - left))]
                                            : EllipsePixel(w, h, ring, x - left, y - top);
            if (part == EllipsePart::Outline)
                row[x] = Pen.Color;
            else if (part == EllipsePart::Inside)
                row[x] = BrushColor;
        }
    }
}

const QFont& Canvas::CurrentFont() {
    if (Font.Name != fontName_ || Font.Size != fontSize_) {
        fontName_ = Font.Name;
        fontSize_ = Font.Size;
        font_ = QFont();
        font_.setFamilies({QString::fromStdString(fontName_), QStringLiteral("Liberation Sans")});
        // Points at 96 pixels per inch, rounded like the classic canvases: 10 pt -> 13 px.
        font_.setPixelSize(std::max(1, int(std::lround(fontSize_ * 96.0 / 72.0))));
        font_.setHintingPreference(QFont::PreferFullHinting);
    }
    return font_;
}

int Canvas::TextWidth(std::string_view text) {
    return QFontMetrics(CurrentFont()).horizontalAdvance(FromUtf8(text));
}

int Canvas::TextHeight(std::string_view) {
    return QFontMetrics(CurrentFont()).height();
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    x = int(Clamp(x));
    y = int(Clamp(y));
    const QFont& font = CurrentFont();
    const QFontMetrics metrics(font);
    const QString string = FromUtf8(text);
    const int w = metrics.horizontalAdvance(string);
    if (bits_) {
        FillRect(x, y, int(Clamp((long long)x + w)), int(Clamp((long long)y + metrics.height())));
        QPainter painter(&image_);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(Font.Color));
        painter.drawText(x, y + metrics.ascent(), string);
    }
    pos_ = QPoint(int(Clamp((long long)x + w)), y);
}

} // namespace ferolka

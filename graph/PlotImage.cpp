#include "graph/PlotImage.h"

#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>

#include "graph/GraphInteraction.h"
#include "graph/GraphOperations.h"
#include "graph/OffscreenGraphHost.h"
#include "graph/ShotPlot.h"

namespace ferolka {

namespace {

constexpr int Graf0Width = 426;
constexpr int Graf0Height = 258;

QtMessageHandler previousHandler = nullptr;

void DropQtChatter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        if (previousHandler) previousHandler(type, context, message);
    }
}

} // namespace

namespace {

template <class Application> void WithOffscreen(const std::function<void()>& body) {
    char name[] = "ferolka", platformOption[] = "-platform", platform[] = "offscreen";
    char* argv[] = {name, platformOption, platform, nullptr};
    int argc = 3;
    previousHandler = qInstallMessageHandler(DropQtChatter);
    struct RestoreHandler {
        ~RestoreHandler() { qInstallMessageHandler(previousHandler); }
    } restore;
    Application application(argc, argv);
    body();
}

} // namespace

void WithOffscreenGui(const std::function<void()>& body) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        body();
        return;
    }
    WithOffscreen<QGuiApplication>(body);
}

void WithOffscreenWidgets(const std::function<void()>& body) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        body();
        return;
    }
    if (QCoreApplication::instance()) throw std::runtime_error("an application without widgets is running");
    WithOffscreen<QApplication>(body);
}

QImage ShotPlotImage(const ShotHistory& history, int xIndex, int yIndex, char decimalSeparator) {
    auto store = std::make_unique<GraphStore>();
    GraphContext context(*store);
    OffscreenGraphHost host(Graf0Width, Graf0Height);
    context.Hosts[ShotGraph] = &host;
    context.StepCount = &history.StepCount;
    context.DecimalSeparator = decimalSeparator;
    ResetGraph(context, ShotGraph);
    ResizeGraph(context, ShotGraph);
    // A shot's entries always fit a series.
    PlotShot(context, history, xIndex, yIndex);
    return host.Picture();
}

std::string PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
    return bytes.toStdString();
}

} // namespace ferolka

// Preloaded into the program (LD_PRELOAD) by the start-up probe; it changes nothing until the
// program's first window has painted its first frame. Then it writes, to the file named by
// FEROLKA_PROBE_REPORT, the nanoseconds since FEROLKA_PROBE_START_NS (painted_ns). With
// FEROLKA_PROBE_CALCULATE=1 it then does what a person would: "Výpočet" on the start window,
// the reference gun typed into the calculation window, "Výpočet" there, and once the window has
// repainted it writes the process's peak resident memory (peak_kb, VmHWM). Then it ends the
// program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

const char* const ReferenceGun[16] = {"4.5", "0.5",  "450", "1.1", "1",  "0.2", "25",  "0.1",
                                      "2",   "0.05", "200", "400", "50", "1.4", "0.1", "0.01"};

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Report(const char* key, long long value) {
    const char* path = std::getenv("FEROLKA_PROBE_REPORT");
    if (!path) return;
    if (FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s=%lld\n", key, value);
        std::fclose(f);
    }
}

long PeakResidentKb() {
    long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
        std::fclose(f);
    }
    return kb;
}

QWidget* WindowNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

void SettleAndEnd(int code) {
    QCoreApplication::processEvents();
    std::fflush(nullptr);
    std::_Exit(code);
}

void CalculateReferenceGun() {
    QWidget* start = WindowNamed("Tzakladni");
    auto* open = start ? start->findChild<QPushButton*>(QStringLiteral("Button1")) : nullptr;
    if (!open) SettleAndEnd(3);
    open->click();
    QCoreApplication::processEvents();
    QWidget* vstup = WindowNamed("Tvstup");
    if (!vstup) SettleAndEnd(4);
    for (int i = 0; i < 16; ++i) {
        auto* field = vstup->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
        if (!field) SettleAndEnd(5);
        // The field with the user's decimal separator, as typed.
        QString text = QString::fromLatin1(ReferenceGun[i]);
        if (QLocale().decimalPoint() == QStringLiteral(",")) text.replace('.', ',');
        field->setText(text);
    }
    auto* calculate = vstup->findChild<QPushButton*>(QStringLiteral("Button3"));
    auto* save = vstup->findChild<QPushButton*>(QStringLiteral("Button7"));
    if (!calculate || !save) SettleAndEnd(6);
    calculate->click();
    // The save button is enabled only by a completed calculation.
    if (!save->isEnabled()) SettleAndEnd(7);
    vstup->repaint();
    QCoreApplication::processEvents();
    Report("peak_kb", PeakResidentKb());
    SettleAndEnd(0);
}

class FirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Queued behind the paint, so it runs once the frame is finished and flushed.
            QTimer::singleShot(0, [] {
                const char* start = std::getenv("FEROLKA_PROBE_START_NS");
                if (start) Report("painted_ns", NowNs() - std::atoll(start));
                if (std::getenv("FEROLKA_PROBE_CALCULATE")) CalculateReferenceGun();
                SettleAndEnd(0);
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

void Install() {
    if (!std::getenv("FEROLKA_PROBE_REPORT")) return;
    qApp->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)

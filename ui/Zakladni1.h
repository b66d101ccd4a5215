#pragma once
// The start window, the program's main window: title, version and author credit, a picture,
// and two commands: open the calculation window, and quit.

#include <functional>
#include <memory>

#include <QWidget>

namespace Ui {
class Tzakladni;
}

namespace ferolka {

class Tvstup;

class Tzakladni : public QWidget {
    Q_OBJECT

  public:
    explicit Tzakladni(QWidget* parent = nullptr);
    ~Tzakladni() override;

    // The window that "Výpočet" shows; set once, right after it is created.
    void SetCalculationWindow(Tvstup* vstup) { vstup_ = vstup; }
    // Asked before the window closes (and the program ends): false keeps it open. Set once.
    void SetMayClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

  signals:
    // The window was closed ("Konec" or its close box): the program ends.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void Button1Click(); // "Výpočet": shows the calculation window, modal over this one
    void Button2Click(); // "Konec": closes this window and so ends the program

    std::unique_ptr<Ui::Tzakladni> ui_;
    Tvstup* vstup_ = nullptr;
    std::function<bool()> mayClose_;
};

} // namespace ferolka

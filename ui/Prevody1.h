#pragma once
// The unit converter: six unit pairs (grams and grains, metres and yards, centimetres and
// inches, metres and feet, metres per second and feet per second, joules and foot-pounds), each
// with two fields and two arrow buttons. A button converts its pair's one field into the other
// (UnitConversion.h), and so does Enter in that field; nothing converts while the user types.
// Modeless; closing it (Escape too) only hides it.

#include <array>
#include <memory>

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Ui {
class Tprevody;
}

namespace ferolka {

class Tprevody : public QWidget {
    Q_OBJECT

  public:
    explicit Tprevody(QWidget* parent = nullptr);
    ~Tprevody() override;

  private:
    // Pair pair of UnitPairs: down converts the top (metric) field into the bottom one, as the
    // left arrow does, else the bottom into the top, as the right arrow. A bad source leaves the
    // target as it was.
    void Convert(int pair, bool down);

    std::unique_ptr<Ui::Tprevody> ui_;
    struct PairWidgets {
        QLineEdit* Metric;
        QLineEdit* Imperial;
        QPushButton* Down;
        QPushButton* Up;
    };
    std::array<PairWidgets, 6> pairs_;
};

} // namespace ferolka

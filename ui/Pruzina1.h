#pragma once
// The spring force calculator: the force of a helical compression spring from its wire
// thickness, outer diameter, active coils, compression and shear modulus (SpringForce.h).
// Modeless; closing it (Escape too) only hides it, so its fields keep their texts.

#include <array>
#include <memory>

#include <QWidget>

class QLineEdit;

namespace Ui {
class Tpruzina;
}

namespace ferolka {

class Tpruzina : public QWidget {
    Q_OBJECT

  public:
    explicit Tpruzina(QWidget* parent = nullptr);
    ~Tpruzina() override;

  private:
    // Writes the defaults that carry a decimal separator (2.9 mm wire, 81.5 GPa) with the
    // user's separator.
    void FormCreate();
    // The five input fields in the order of SpringStartValues.
    std::array<QLineEdit*, 5> Fields() const;
    // "Výpočet": reads the five fields (the first bad one stops it with its message) and
    // writes the force, rounded up to whole newtons, into the result field.
    void Button1Click();

    std::unique_ptr<Ui::Tpruzina> ui_;
};

} // namespace ferolka

// The unit converter and the spring calculator driven through their widgets.

#include <tuple>

#include "frontend/UnitConversion.h"
#include "platform/NumberText.h"
#include "tests/ui/WindowsTestSupport.h"

namespace ferolka::test {
namespace {

class SideCalculators : public WindowsTest {
  protected:
    void SetUp() override {
        windows_.Prevody->show();
        windows_.Pruzina->show();
    }
    QLineEdit* PrevodyField(const char* name) { return Find<QLineEdit>(windows_.Prevody, name); }
    QLineEdit* PruzinaField(const char* name) { return Find<QLineEdit>(windows_.Pruzina, name); }
};

struct Conversion {
    const char* source;
    const char* button;
    const char* target;
    const char* typed;    // with a point; typed with the locale's separator
    const char* expected; // likewise
};

TEST_F(SideCalculators, ConverterConvertsEachPairBothWaysRoundingHalfUp) {
    const std::vector<Conversion> table = {
        {"Edit1", "BitBtn2", "Edit2", "1", "15.4324"}, // g to gr, four decimals
        {"Edit2", "BitBtn1", "Edit1", "1", "0.0648"},  // gr to g
        {"Edit1", "BitBtn2", "Edit2", "1000", "15432.3607"},
        {"Edit1", "BitBtn2", "Edit2", "-1", "-15.4324"},
        {"Edit3", "BitBtn3", "Edit4", "1", "1.094"}, // m to yd
        {"Edit4", "BitBtn4", "Edit3", "1", "0.914"}, // yd to m
        {"Edit3", "BitBtn3", "Edit4", "100", "109.361"},
        {"Edit10", "BitBtn10", "Edit9", "1", "2.54"},   // in to cm
        {"Edit10", "BitBtn10", "Edit9", "100", "254"},  // no separator for a whole number
        {"Edit9", "BitBtn9", "Edit10", "1", "0.394"},   // cm to in
        {"Edit11", "BitBtn11", "Edit12", "1", "3.281"}, // m to ft
        {"Edit11", "BitBtn11", "Edit12", "0.5", "1.64"},
        {"Edit12", "BitBtn12", "Edit11", "1", "0.305"}, // ft to m
        {"Edit5", "BitBtn5", "Edit6", "1", "3.281"},    // m/s to ft/s
        {"Edit6", "BitBtn6", "Edit5", "1", "0.305"},    // ft/s to m/s
        {"Edit7", "BitBtn7", "Edit8", "1", "0.738"},    // J to ft.lb
        {"Edit8", "BitBtn8", "Edit7", "10", "13.558"},  // ft.lb to J
        {"Edit8", "BitBtn8", "Edit7", "0", "0"},
        {"Edit1", "BitBtn2", "Edit2", "-0.000001", "0"}, // no "-0"
    };
    // The arrow converts, and so does Enter in the field (either Enter key).
    ASSERT_TRUE(MakeActive(windows_.Prevody));
    for (const Qt::Key key : {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter})
        for (const Conversion& c : table) {
            SCOPED_TRACE(std::string(c.source) + " " + c.typed +
                         (key == Qt::Key_unknown ? " by the arrow" : " by Enter"));
            TypeInto(PrevodyField(c.target), QStringLiteral("7"));
            TypeInto(PrevodyField(c.source), Typed(c.typed));
            if (key == Qt::Key_unknown)
                Click(Find<QPushButton>(windows_.Prevody, c.button));
            else
                QTest::keyClick(PrevodyField(c.source), key);
            EXPECT_EQ(PrevodyField(c.target)->text(), Typed(c.expected));
            EXPECT_EQ(PrevodyField(c.source)->text(), Typed(c.typed)); // the source keeps its text
        }
    EXPECT_TRUE(presenter_.Shown.empty());
}

// Escape closes the About window, the converter and the spring calculator as it closes a dialog:
// they are only hidden, and shown again with their texts.
TEST_F(SideCalculators, EscapeClosesEachSideWindow) {
    TypeInto(PruzinaField("Edit3"), QStringLiteral("12"));
    for (QWidget* window :
         std::initializer_list<QWidget*>{windows_.Oprogramu, windows_.Prevody, windows_.Pruzina}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->show();
        ASSERT_TRUE(MakeActive(window));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    windows_.Pruzina->show();
    EXPECT_EQ(PruzinaField("Edit3")->text(), QStringLiteral("12"));
    EXPECT_TRUE(presenter_.Shown.empty());
}

TEST_F(SideCalculators, ConverterRefusesBadTextsAndOverflowLeavingTheTargetAlone) {
    const std::string otherSeparator = std::string("1") + OtherSeparator() + "5";
    const std::vector<std::pair<QString, std::string>> table = {
        {QString::fromStdString(otherSeparator),
         "'" + otherSeparator + "' is not a valid floating point value"},
        {QString(), "'' is not a valid floating point value"},
        {QStringLiteral("pet"), "'pet' is not a valid floating point value"},
        {QStringLiteral("1e400"), "Floating point overflow"}, // the text itself
        {QStringLiteral("1e308"), "Floating point overflow"}, // the product (x 15.43)
        {QStringLiteral("1e305"), "Floating point overflow"}, // the product scaled for rounding
    };
    TypeInto(PrevodyField("Edit2"), QStringLiteral("42"));
    for (const auto& [typed, message] : table) {
        SCOPED_TRACE(typed.toStdString());
        presenter_.Shown.clear();
        TypeInto(PrevodyField("Edit1"), typed);
        Click(Find<QPushButton>(windows_.Prevody, "BitBtn2"));
        EXPECT_EQ(presenter_.Shown, std::vector<std::string>{message});
        EXPECT_EQ(PrevodyField("Edit2")->text(), QStringLiteral("42"));
    }
}

TEST_F(SideCalculators, SpringCalculatorStartsWithLocaleDefaultsAndRoundsTheForceUp) {
    EXPECT_EQ(PruzinaField("Edit1")->text(), Typed("2.9"));
    EXPECT_EQ(PruzinaField("Edit2")->text(), QStringLiteral("19"));
    EXPECT_EQ(PruzinaField("Edit3")->text(), QStringLiteral("33"));
    EXPECT_EQ(PruzinaField("Edit4")->text(), QStringLiteral("35"));
    EXPECT_EQ(PruzinaField("Edit5")->text(), Typed("81.5"));
    EXPECT_EQ(PruzinaField("Edit6")->text(), QStringLiteral("0"));

    Click(Find<QPushButton>(windows_.Pruzina, "Button1"));
    EXPECT_EQ(PruzinaField("Edit6")->text(), QStringLiteral("184")); // 183.12 N rounded up
    EXPECT_TRUE(presenter_.Shown.empty());
}

TEST_F(SideCalculators, SpringCalculatorCasesAndMessages) {
    struct Case {
        const char* what;
        std::array<const char*, 5> fields; // d, D, n, s, G with a point
        const char* result;                // nullptr: a message instead, Edit6 unchanged
        std::string message;
    };
    const std::string otherSeparator = std::string("2") + OtherSeparator() + "9";
    const std::vector<Case> cases = {
        {"a whole force stays as it is", {"1", "3", "1", "8", "0.8"}, "100", ""},
        {"outer diameter below the wire", {"2", "1", "1", "10", "1"}, "-20000", ""},
        {"negative force rounds towards zero", {"2.9", "2", "33", "35", "81.5"}, "-1048301", ""},
        {"no active coils", {"2.9", "19", "0", "35", "81.5"}, nullptr, "Floating point division by zero"},
        {"outer diameter equal to the wire",
         {"2.9", "2.9", "33", "35", "81.5"},
         nullptr,
         "Floating point division by zero"},
        {"zero over zero", {"0", "19", "0", "35", "81.5"}, nullptr, "Invalid floating point operation"},
        {"the other separator",
         {otherSeparator.c_str(), "19", "33", "35", "81.5"},
         nullptr,
         "'" + otherSeparator + "' is not a valid floating point value"},
        {"a bad later field",
         {"2.9", "19", "33", "35", "GPa"},
         nullptr,
         "'GPa' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeInto(PruzinaField("Edit6"), QStringLiteral("7"));
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Edit" + std::to_string(i + 1);
            // A field holding the wrong separator is typed literally.
            TypeInto(PruzinaField(name.c_str()), c.fields[i] == otherSeparator.c_str()
                                                     ? QString::fromStdString(otherSeparator)
                                                     : Typed(c.fields[i]));
        }
        presenter_.Shown.clear();
        Click(Find<QPushButton>(windows_.Pruzina, "Button1"));
        if (c.result) {
            EXPECT_TRUE(presenter_.Shown.empty());
            EXPECT_EQ(PruzinaField("Edit6")->text(), QString::fromLatin1(c.result));
        } else {
            EXPECT_EQ(presenter_.Shown, std::vector<std::string>{c.message});
            EXPECT_EQ(PruzinaField("Edit6")->text(), QStringLiteral("7"));
        }
    }
}

} // namespace
} // namespace ferolka::test

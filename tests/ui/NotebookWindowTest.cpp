// The tuning window's notebook ("Sešit"): a notebook with every part filled opened, saved and
// opened again gives the same window (every field, list, box and table, and the sweep the chart
// draws), files the reader refuses leave the window as it was with a message naming the file,
// unsaved changes are asked about on closing, the recent notebooks, and a notebook opened from
// the command line or dropped on the calculation or tuning window.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "files/NotebookFile.h"
#include "frontend/MessageCatalogue.h"
#include "frontend/Translation.h"
#include "platform/qt/MessageBox.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Notebooks.h"
#include "tests/support/PelletFiles.h"
#include "tests/support/TextLines.h"
#include "tests/ui/WindowsTestSupport.h"
#include "ui/Ladeni1.h"
#include "ui/TuningSession.h"
#include "web/core/PageCommands.h"

namespace ferolka::test {

namespace {

namespace fs = std::filesystem;

using Snapshot = std::map<std::string, std::string>;

// Counts the activations of a window.
class ActivationCounter : public QObject {
  public:
    explicit ActivationCounter(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) ++Count;
        return false;
    }
    int Count = 0;
};

// The Czech text is the lookup key in the "Tladeni" context, so expected titles, questions and
// buttons come through the translation lookup instead of being fixed in one language.
std::string TuningText(const char* czech) {
    return std::string(Translate("Tladeni", czech));
}

// The shipped pellet catalogue and no user's, before the windows are made (the "Dráha" tab reads
// the catalogue when it is made).
struct ShippedCatalogue {
    // Members are built in the order declared, so the folder must stand above userData_, which
    // reads its path. Destruction runs the other way, so userData_ ends while the folder still
    // exists.
    QTemporaryDir dataHome_;
    ScopedVariable shipped_{"FEROLKA_PELLETS", ShippedPellets.c_str()};
    ScopedVariable userData_{"XDG_DATA_HOME", dataHome_.path().toUtf8().constData()};
};

class NotebookWindow : public ShippedCatalogue, public WindowsTest {
  protected:
    // Leaves the reference gun typed in, the tuning window open and no message shown. The tests
    // rely on that empty message list. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        OpenCalculationWindow();
        TypeReferenceGun();
        ClickMenu(windows_.Vstup, "Ladeni1");
        ASSERT_TRUE(Tuning()->isVisible());
        ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    }

    Tladeni* Tuning() { return windows_.Ladeni; }
    template <class W> W* Control(const char* name) { return Find<W>(windows_.Ladeni, name); }
    QString Path(const char* name) { return folder_.filePath(QString::fromUtf8(name)); }

    // A failed write is reported but does not stop the test; the path is returned either way.
    QString Write(const char* name, const Notebook& notebook) {
        const QString path = Path(name);
        EXPECT_TRUE(WriteNotebookFile(path.toStdString(), notebook));
        return path;
    }
    // Puts the bytes down as given, past the notebook writer, so a test can make files that writer
    // would not produce.
    QString WriteRaw(const char* name, const std::string& bytes) {
        const QString path = Path(name);
        WriteBytes(path.toStdString(), bytes);
        return path;
    }
    // The answer is queued before the action is triggered, because the file dialog is answered
    // while the trigger runs.
    void Open(const QString& path) {
        dialogs_.OpenAnswers.push_back(path);
        Find<QAction>(Tuning(), "openNotebook")->trigger();
    }
    // Saving takes its answer from ExportAnswers, the queue the CSV export uses too, and not from
    // OpenAnswers.
    void SaveAs(const QString& path) {
        dialogs_.ExportAnswers.push_back(path);
        Find<QAction>(Tuning(), "saveNotebookAs")->trigger();
    }
    void ShowTab(const char* page) { Control<QTabWidget>("tabs")->setCurrentWidget(Control<QWidget>(page)); }
    // Only the gun is filled in; every other part keeps the defaults of a new Notebook. Opening it
    // therefore replaces the gun and resets the rest.
    static Notebook OtherNotebook() {
        Notebook other;
        other.Gun = {"Jiná", WithSeparator(HeavyPelletGunFields(), DecimalSeparator())};
        return other;
    }
    // Runs the event loop until done() is true, for at most 60 seconds, and returns false on
    // timeout. The predicate is called repeatedly, so it must bear being run many times.
    static bool Settled(const std::function<bool()>& done) { return QTest::qWaitFor(done, 60000); }

    // The rows the sweep's CSV export writes, once the sweep of points points is drawn.
    std::vector<std::string> SweepRows(int points) {
        std::vector<std::string> rows;
        const QString path = Path("sweep.csv");
        // Each poll queues a path, exports again and replaces rows with what the file then holds.
        // It ends when there is one line more than there are points: 41 points need 42 lines.
        // After a timeout the check fails and the rows of the last attempt are still returned.
        EXPECT_TRUE(Settled([&] {
            dialogs_.ExportAnswers.push_back(path);
            Click(Control<QPushButton>("sweepSaveCsv"));
            rows = Lines(ReadBytes(path.toStdString()));
            return rows.size() == static_cast<std::size_t>(points) + 1;
        }));
        return rows;
    }

    // Everything a user sees of what a notebook holds: the calculation window's fields, and the
    // tuning window's fields, lists, boxes, tables and the labels that show the gun and the fit.
    Snapshot Shown() {
        Snapshot shown;
        for (int i = 1; i <= 16; ++i)
            shown["Edit" + std::to_string(i)] = VstupField(i)->text().toStdString();
        shown["Edit33"] = Find<QLineEdit>(windows_.Vstup, "Edit33")->text().toStdString();
        // A control without a name of its own (a box in a table) by what a screen reader calls it.
        const auto name = [](QWidget* widget) {
            const QString own = widget->objectName();
            return (own.isEmpty() ? widget->accessibleName() : own).toStdString();
        };
        for (QWidget* widget : Tuning()->findChildren<QWidget*>()) {
            if (auto* field = qobject_cast<QLineEdit*>(widget);
                field && !qobject_cast<QAbstractSpinBox*>(widget->parent()))
                shown[name(field)] = field->text().toStdString();
            else if (auto* box = qobject_cast<QComboBox*>(widget))
                shown[name(box)] = box->currentText().toStdString() + " of " + std::to_string(box->count());
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
                shown[name(spin)] = spin->text().toStdString();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
                shown[name(button)] = button->isChecked() ? "on" : "off";
            else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                std::string items;
                for (int i = 0; i < list->count(); ++i)
                    items += list->item(i)->text().toStdString() + "|";
                shown[name(list)] = items;
            } else if (auto* table = qobject_cast<QTableView*>(widget)) {
                std::string cells;
                const QAbstractItemModel& model = *table->model();
                for (int row = 0; row < model.rowCount(); ++row)
                    for (int column = 0; column < model.columnCount(); ++column)
                        cells += model.index(row, column).data().toString().toStdString() + "|";
                shown[name(table)] = cells;
            }
        }
        for (const char* label : {"baseGun", "fieldsDiffer", "chronoFitted"})
            shown[label] = Control<QLabel>(label)->text().toStdString();
        shown["applyFit"] = Control<QPushButton>("chronoApply")->isEnabled() ? "on" : "off";
        return shown;
    }

    // Comparing entry by entry names the control that differs. The size check catches entries only
    // got has, the lookup those it lacks. A missing entry ends this function but not the calling
    // test.
    static void ExpectSame(const Snapshot& got, const Snapshot& expected) {
        EXPECT_EQ(got.size(), expected.size());
        for (const auto& [what, text] : expected) {
            const auto found = got.find(what);
            ASSERT_NE(found, got.end()) << what;
            EXPECT_EQ(found->second, text) << what;
        }
    }

    // Each test has its own fixture and so its own folder, removed with its files at the end; the
    // same file name can be used in several tests.
    QTemporaryDir folder_;
};

TEST_F(NotebookWindow, NotebookOpenedSavedAndOpenedAgainGivesTheSameWindow) {
    const Notebook notebook = WindowNotebook(DecimalSeparator());
    Open(Write("sezení.ferolka", notebook));
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    EXPECT_FALSE(Tuning()->isWindowModified());
    EXPECT_EQ(Tuning()->windowTitle().toStdString(),
              FillIn(TuningText("%1[*] – Ladění – Ferolka"), {"sezení.ferolka"}));
    // The gun as "Načti" puts a report's into the calculation window, and taken over.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(VstupField(i + 1)->text().toStdString(), notebook.Gun.Fields[i]) << i;
    EXPECT_EQ(Find<QLineEdit>(windows_.Vstup, "Edit33")->text().toStdString(), notebook.Gun.WeaponName);
    ASSERT_TRUE(Tuning()->Session().Gun());
    EXPECT_EQ(Tuning()->Session().Gun()->Inputs.BarrelLengthMm, 430);
    EXPECT_EQ(Tuning()->Session().Limit(), 10.5);
    EXPECT_EQ(Tuning()->Session().KeptShots().size(), 2u);
    // The trajectory on the string it was fed by, not the first.
    EXPECT_EQ(Control<QComboBox>("string")->currentIndex(), notebook.Trajectory.String);
    const std::vector<std::string> sweep = SweepRows(notebook.Sweep.Points);
    const Snapshot first = Shown();

    // Saved as a new file: the notebook read back is the one opened, part by part.
    const QString saved = Path("kopie.ferolka");
    SaveAs(saved);
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    EXPECT_EQ(Tuning()->windowTitle().toStdString(),
              FillIn(TuningText("%1[*] – Ladění – Ferolka"), {"kopie.ferolka"}));
    const NotebookReading reading = ReadNotebookFile(saved.toStdString());
    ASSERT_TRUE(reading.Ok()) << NotebookText(reading, "kopie.ferolka");
    const Notebook& back = reading.Contents;
    EXPECT_TRUE(back.Gun == notebook.Gun);
    EXPECT_EQ(back.LegalLimitJ, notebook.LegalLimitJ);
    EXPECT_TRUE(back.Sweep == notebook.Sweep);
    EXPECT_TRUE(back.Target == notebook.Target);
    EXPECT_TRUE(back.Spread == notebook.Spread);
    EXPECT_TRUE(back.Chronograph == notebook.Chronograph);
    EXPECT_TRUE(back.KeptShots == notebook.KeptShots);
    EXPECT_TRUE(back.Strings == notebook.Strings);
    EXPECT_TRUE(back.Fits == notebook.Fits);
    EXPECT_TRUE(back.Trajectory == notebook.Trajectory);

    // Another notebook in between changes the window; the saved one brings every part back.
    Open(Write("jiný.ferolka", OtherNotebook()));
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    EXPECT_NE(Shown(), first);

    Open(saved);
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    EXPECT_EQ(SweepRows(notebook.Sweep.Points), sweep);
    ExpectSame(Shown(), first);
    EXPECT_FALSE(Tuning()->isWindowModified());
}

// A notebook saved before kept shots had labels: the shots open as A, B, ..., and saving gives
// them those labels.
TEST_F(NotebookWindow, KeptShotsOfANotebookWithoutLabelsOpenAsLetters) {
    std::string json = NotebookJson(WindowNotebook(DecimalSeparator()));
    for (const char* label : {"\"label\": \"před\",", "\"label\": \"těžší\","}) {
        const std::size_t at = json.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        json.erase(at, std::string(label).size());
    }
    json.replace(json.find("\"1.2\""), 5, "\"1.0\"");
    Open(WriteRaw("starý.ferolka", json));
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    auto* list = Control<QListWidget>("compareShots");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), "A: A");
    EXPECT_EQ(list->item(1)->text().toStdString(), "B: " + TuningText("(bez názvu)"));
    const QString saved = Path("nový.ferolka");
    SaveAs(saved);
    const NotebookReading reading = ReadNotebookFile(saved.toStdString());
    ASSERT_TRUE(reading.Ok()) << NotebookText(reading, "nový.ferolka");
    ASSERT_EQ(reading.Contents.KeptShots.size(), 2u);
    EXPECT_EQ(reading.Contents.KeptShots[0].Label, "A");
    EXPECT_EQ(reading.Contents.KeptShots[1].Label, "B");
}

// The reader's refusals, and the notebooks it reads but the window cannot compute: the message
// names the file, and nothing of the window changes.
TEST_F(NotebookWindow, RefusedNotebookLeavesTheWindowAsItWas) {
    Open(Write("dobrý.ferolka", WindowNotebook(DecimalSeparator())));
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    const Snapshot before = Shown();
    const QString title = Tuning()->windowTitle();

    const std::string head = R"({"format": "ferolka-notebook", "version": "1.0", )";
    Notebook badGun = WindowNotebook(DecimalSeparator());
    badGun.Gun.Fields[2] = "dlouhá";
    Notebook badShot = WindowNotebook(DecimalSeparator());
    badShot.KeptShots[1].Gun.Fields[15] = "0";
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    const std::vector<Case> cases = {
        {"prázdný.ferolka", ""},
        {"useknutý.ferolka", NotebookJson(WindowNotebook('.')).substr(0, 300)},
        {"typ.ferolka", head + R"("sweep": {"points": "41"}})"},
        {"obří.ferolka", head + R"("limit_J": 1e400})"},
        {"rozsah.ferolka", head + R"("strings": [{"velocities_m_s": [150, 1e30]}]})"},
        {"verze.ferolka", R"({"format": "ferolka-notebook", "version": "7.2"})"},
        {"zbraň.ferolka", NotebookJson(badGun)},
        {"výstřel.ferolka", NotebookJson(badShot)},
    };
    for (const Case& c : cases) {
        presenter_.Shown.clear();
        Open(WriteRaw(c.Name, c.Bytes));
        ASSERT_EQ(presenter_.Shown.size(), 1u) << c.Name;
        EXPECT_EQ(presenter_.Last().rfind(std::string(c.Name) + ": ", 0), 0u) << presenter_.Last();
        ExpectSame(Shown(), before);
        EXPECT_EQ(Tuning()->windowTitle(), title) << c.Name;
        EXPECT_FALSE(Tuning()->isWindowModified()) << c.Name;
    }
}

TEST_F(NotebookWindow, ClosingWithUnsavedChangesAsksWhetherToSaveThem) {
    const QString path = Write("sezení.ferolka", WindowNotebook(DecimalSeparator()));
    Open(path);
    // Unchanged: closes without a question.
    Tuning()->close();
    EXPECT_FALSE(Tuning()->isVisible());
    EXPECT_TRUE(presenter_.Asked.empty());

    // The window is shown again with the notebook still in it: the question below names the same
    // file.
    ClickMenu(windows_.Vstup, "Ladeni1");
    // Differs from the 1.2 the file holds, so the values read back later tell whether the change
    // was saved.
    TypeInto(Control<QLineEdit>("sweepTo"), Typed("1.5"));
    EXPECT_TRUE(Tuning()->isWindowModified());
    const std::string question =
        FillIn(TuningText("Sešit „%1“ má neuložené změny. Uložit je?"), {"sezení.ferolka"});
    // The answers below are positions in this list: 0 saves, 1 closes without saving, 2 stays.
    const std::vector<std::string> buttons = {TuningText("Uložit"), TuningText("Neukládat"),
                                              TuningText("Zrušit")};

    presenter_.Answers = {2}; // "Zrušit": the window stays
    Tuning()->close();
    EXPECT_TRUE(Tuning()->isVisible());
    ASSERT_EQ(presenter_.Asked.size(), 1u);
    EXPECT_EQ(presenter_.Asked.back(), question);
    EXPECT_EQ(presenter_.AskedButtons, buttons);

    presenter_.Answers = {1}; // "Neukládat": closes, the file as it was
    Tuning()->close();
    EXPECT_FALSE(Tuning()->isVisible());
    EXPECT_EQ(ReadNotebookFile(path.toStdString()).Contents.Sweep.To, 1.2);

    // Nothing is typed this time. The 1.5 is still in the window after "Neukládat", so closing
    // asks again and the answer now writes it over the 1.2 in the file.
    ClickMenu(windows_.Vstup, "Ladeni1");
    presenter_.Answers = {0}; // "Uložit": saved into the notebook, then closed
    Tuning()->close();
    EXPECT_FALSE(Tuning()->isVisible());
    EXPECT_EQ(ReadNotebookFile(path.toStdString()).Contents.Sweep.To, 1.5);
    EXPECT_FALSE(Tuning()->isWindowModified());

    // Ending the program (closing the start window) asks too.
    ClickMenu(windows_.Vstup, "Ladeni1");
    TypeInto(Control<QLineEdit>("sweepTo"), Typed("1.4"));
    presenter_.Answers = {2};
    // The tuning window's question also decides about the start window: with "Zrušit" the program
    // must go on.
    windows_.Zakladni->close();
    EXPECT_TRUE(windows_.Zakladni->isVisible());
    // The unchanged close asked nothing. The four are "Zrušit", "Neukládat", "Uložit" and this
    // last one.
    EXPECT_EQ(presenter_.Asked.size(), 4u);
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

// "Neukládat" answered on closing the window: opening a notebook from the calculation window, or
// ending the program, asks no more, and the notebook is left as it was. A change asks again.
TEST_F(NotebookWindow, ChangesGivenUpAreAskedAboutOnce) {
    const QString path = Write("sezení.ferolka", WindowNotebook(DecimalSeparator()));
    const QString other = Write("jiný.ferolka", OtherNotebook());
    Open(path);
    TypeInto(Control<QLineEdit>("sweepTo"), Typed("1.5"));
    presenter_.Answers = {1};
    Tuning()->close();
    EXPECT_FALSE(Tuning()->isVisible());
    ASSERT_EQ(presenter_.Asked.size(), 1u);

    // Another notebook opened from the calculation window replaces the changes without a question.
    windows_.Vstup->OpenNotebook(other);
    EXPECT_EQ(Tuning()->NotebookPath(), QFileInfo(other).absoluteFilePath());
    EXPECT_EQ(presenter_.Asked.size(), 1u);
    EXPECT_EQ(ReadNotebookFile(path.toStdString()).Contents.Sweep.To, 1.2);

    // A change is asked about again; ending the program after "Neukládat" asks no more.
    TypeInto(Control<QLineEdit>("sweepTo"), Typed("1.4"));
    presenter_.Answers = {1};
    Tuning()->close();
    ASSERT_EQ(presenter_.Asked.size(), 2u);
    windows_.Zakladni->close();
    EXPECT_FALSE(windows_.Zakladni->isVisible());
    EXPECT_EQ(presenter_.Asked.size(), 2u);
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

TEST_F(NotebookWindow, SavingWithoutANotebookAsksForItsFileAndEveryChangeMarksTheTitle) {
    EXPECT_EQ(Tuning()->windowTitle().toStdString(), TuningText("Ladění[*] – Ferolka"));
    EXPECT_FALSE(Tuning()->isWindowModified());
    struct Change {
        const char* What;
        std::function<void()> Do;
    };
    // Each entry makes one kind of change, and the values are read back from the file at the end;
    // index 2 of the limit box, for instance, is saved as 16.
    const std::vector<Change> changes = {
        {"limit", [&] { Control<QComboBox>("limit")->setCurrentIndex(2); }},
        {"take over", [&] { Click(Control<QPushButton>("takeFields")); }},
        {"sweep",
         [&] {
             // The page is brought to the front first, because a field on a hidden tab page cannot
             // take the keyboard focus.
             ShowTab("sweepPage");
             TypeInto(Control<QLineEdit>("sweepFrom"), Typed("400"));
         }},
        {"target",
         [&] {
             ShowTab("targetPage");
             Click(Control<QRadioButton>("targetVelocityOn"));
         }},
        {"spread", [&] { Control<QSpinBox>("spreadShots")->setValue(50); }},
        {"trajectory",
         [&] {
             ShowTab("TrajectoryTab");
             TypeInto(Control<QLineEdit>("zero"), Typed("30"));
         }},
    };
    int saved = 0;
    for (const Change& change : changes) {
        change.Do();
        EXPECT_TRUE(Tuning()->isWindowModified()) << change.What;
        // Ctrl+S: the first time without a notebook, so it asks where.
        const QString path = Path(("sešit" + std::to_string(saved++) + ".ferolka").c_str());
        // The counter has already gone up, so 1 means the first round. Later rounds queue no
        // answer: they must save into sešit0.ferolka without asking.
        if (saved == 1) dialogs_.ExportAnswers.push_back(path);
        // Qt passes a window's shortcuts only to the active window, so without this Ctrl+S could
        // be lost.
        ASSERT_TRUE(MakeActive(Tuning())) << change.What;
        QTest::keyClick(Tuning(), Qt::Key_S, Qt::ControlModifier);
        // Saving clears the mark, so in the next round the mark can come only from that round's
        // change.
        EXPECT_FALSE(Tuning()->isWindowModified()) << change.What;
    }
    EXPECT_EQ(dialogs_.ExportAsked, 1);
    // Every round saved into this first file, so it holds all six changes together.
    const NotebookReading reading = ReadNotebookFile(Path("sešit0.ferolka").toStdString());
    ASSERT_TRUE(reading.Ok());
    EXPECT_EQ(reading.Contents.LegalLimitJ, 16);
    EXPECT_EQ(reading.Contents.Sweep.From, 400);
    EXPECT_EQ(reading.Contents.Target.Goal, TargetGoal::Velocity);
    EXPECT_EQ(reading.Contents.Spread.Shots, 50);
    EXPECT_EQ(reading.Contents.Trajectory.ZeroM, 30);
    EXPECT_EQ(reading.Contents.Gun.Fields, WithSeparator(ReferenceFields(), DecimalSeparator()));
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

// The tuning window's message boxes are its own: its children, centred on it, also while the
// calculation window holds the activation (as a late focus event of the X server or a drop from
// another program leave it), and the calculation window is not activated by them.
// The Chronograf tab's choice of the inputs to fit is its part of the notebook too: chosen with the
// keyboard, it marks the window, and the saved notebook holds it.
TEST_F(NotebookWindow, ChoosingTheInputsToFitMarksTheNotebookAndIsSaved) {
    ShowTab("chronoPage");
    auto* input = Control<QComboBox>("chronoFitInput");
    const int before = input->currentIndex();
    ASSERT_TRUE(MakeActive(Tuning()));
    input->setFocus();
    QTest::keyClick(input, before + 1 < input->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(input->currentIndex(), before);
    EXPECT_TRUE(Tuning()->isWindowModified());

    const QString path = Path("vstupy.ferolka");
    SaveAs(path);
    EXPECT_FALSE(Tuning()->isWindowModified());
    const NotebookReading reading = ReadNotebookFile(path.toStdString());
    ASSERT_TRUE(reading.Ok());
    EXPECT_EQ(reading.Contents.Chronograph.FitInput, input->currentIndex());
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

TEST_F(NotebookWindow, MessageBoxesBelongToTheTuningWindow) {
    MessageBoxPresenter boxes;
    ScopedPresenter inBoxes(boxes);
    const QString corrupt = WriteRaw("vadný.ferolka", "{\"format\": ");
    const QString noShots = WriteRaw("prázdná.csv", "");
    struct Command {
        const char* What;
        std::function<void()> Run; // as a shortcut runs it: no click that would activate the window
    };
    const std::vector<Command> commands = {
        {"a corrupt notebook",
         [&] {
             dialogs_.OpenAnswers.push_back(corrupt);
             Find<QAction>(Tuning(), "openNotebook")->trigger();
         }},
        {"a chronograph file without shots",
         [&] {
             dialogs_.OpenAnswers.push_back(noShots);
             Control<QPushButton>("chronoOpen")->click();
         }},
        {"the question as the program ends",
         [&] {
             Tuning()->setWindowModified(true);
             windows_.Zakladni->close(); // the box closed is "Zrušit"
             EXPECT_TRUE(windows_.Zakladni->isVisible());
             Tuning()->setWindowModified(false);
         }},
    };
    ActivationCounter calculationActivations(windows_.Vstup);
    for (QWidget* active : std::initializer_list<QWidget*>{Tuning(), windows_.Vstup})
        for (const Command& command : commands) {
            SCOPED_TRACE(std::string(command.What) +
                         (active == Tuning() ? ", tuning window active" : ", calculation window active"));
            ASSERT_TRUE(MakeActive(active));
            calculationActivations.Count = 0;
            QWidget* parent = nullptr;
            QWindow* transientParent = nullptr;
            QPoint centre;
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || parent) return;
                parent = box->parentWidget();
                transientParent = box->windowHandle()->transientParent();
                centre = box->geometry().center();
                box->done(QMessageBox::Ok);
            });
            closer.start(20);
            command.Run();
            closer.stop();
            EXPECT_EQ(parent, Tuning());
            EXPECT_EQ(transientParent, Tuning()->windowHandle());
            // As Qt centres a dialog on its parent: near the middle of the window.
            const QPoint off = centre - Tuning()->geometry().center();
            EXPECT_LE(std::abs(off.x()), Tuning()->width() / 8) << off.x();
            EXPECT_LE(std::abs(off.y()), Tuning()->height() / 8) << off.y();
            QTest::qWait(100); // a late activation would arrive meanwhile
            EXPECT_EQ(calculationActivations.Count, 0);
        }
}

TEST_F(NotebookWindow, RecentNotebooksKeepTheLastEightFirstToLast) {
    const Notebook notebook = WindowNotebook(DecimalSeparator());
    Open(Write("základ.ferolka", notebook));
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        // Newest first, the order the recent list is expected to have.
        paths.prepend(Path(("s" + std::to_string(i) + ".ferolka").c_str()));
        SaveAs(paths.front());
    }
    // Eleven notebooks were used: základ and s0 to s9. With a limit of eight, s9 down to s2
    // remain.
    paths = paths.mid(0, Tladeni::MostRecentNotebooks);
    EXPECT_EQ(Tladeni::RecentNotebooks(), paths);
    QMenu* menu = nullptr;
    // The submenu is found by its translated title.
    for (QMenu* candidate : Tuning()->findChildren<QMenu*>())
        if (candidate->title().toStdString() == TuningText("Nedávné sešity")) menu = candidate;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), Tladeni::MostRecentNotebooks);
    EXPECT_TRUE(menu->actions()[0]->text().endsWith(QStringLiteral("s9.ferolka")));
    // Choosing one opens it, and it becomes the first.
    Open(Write("jiný.ferolka", OtherNotebook()));
    // A copy taken before the menu is used. It reads jiný, s9, s8, so index 2 is s8 and still
    // names it after the choice has reordered the list.
    const QStringList recent = Tladeni::RecentNotebooks();
    EXPECT_EQ(recent.front(), Path("jiný.ferolka"));
    menu->actions()[2]->trigger();
    EXPECT_EQ(Tuning()->NotebookPath(), recent[2]);
    EXPECT_EQ(Tladeni::RecentNotebooks().front(), recent[2]);
    // The other notebook had the default limit, so this shows that the contents were loaded and
    // not just the path.
    EXPECT_EQ(Tuning()->Session().Limit(), notebook.LegalLimitJ);
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

TEST_F(NotebookWindow, NotebookFromTheCommandLineOrDroppedOnEitherWindowOpens) {
    const Notebook notebook = WindowNotebook(DecimalSeparator());
    const QString path = Write("sezení.ferolka", notebook);
    // Closed first, so that its being visible again can only come from the file given at start.
    Tuning()->close();
    ShowAtStart(windows_, path);
    ASSERT_TRUE(Settled([&] { return Tuning()->isVisible(); }));
    EXPECT_EQ(Tuning()->NotebookPath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(Tuning()->Session().Limit(), notebook.LegalLimitJ);

    for (QWidget* target : std::initializer_list<QWidget*>{windows_.Vstup, Tuning()}) {
        SCOPED_TRACE(target->objectName().toStdString());
        Notebook other = OtherNotebook();
        // The limits differ from each other and from the 10.5 opened before, going 10.5, 13, 12.
        // The wait below therefore cannot be satisfied by the previous notebook.
        other.LegalLimitJ = target == Tuning() ? 12 : 13;
        const QString dropped = Write(target == Tuning() ? "tažený1.ferolka" : "tažený2.ferolka", other);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        // As the desktop drops: onto the window, entered first.
        const QPoint at = target->rect().center();
        // Events go to the QWindow, so Qt itself finds the widget under the point. The enter must
        // come before the drop, since it sets the widget that receives the drop.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->windowHandle(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->windowHandle(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        // The load may finish after the drop has been accepted, so the event loop has to run
        // before the path and fields are checked.
        ASSERT_TRUE(Settled([&] { return Tuning()->Session().Limit() == other.LegalLimitJ; }));
        EXPECT_EQ(Tuning()->NotebookPath(), QFileInfo(dropped).absoluteFilePath());
        // Fields are counted from 0 and the window's edits from 1, so VstupField(2) shows
        // Fields[1]. It is checked for both targets: a drop on the tuning window must fill the
        // calculation window too.
        EXPECT_EQ(VstupField(2)->text().toStdString(), other.Gun.Fields[1]);
    }
    EXPECT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
}

// A notebook the page saved (its core's commands, as the page calls them) opens in the window:
// its gun in the calculation window's fields and the bar, its limit chosen, as the page's bar
// shows them.
TEST_F(NotebookWindow, ANotebookThePageSavedOpensInTheWindowAsThePageShowsIt) {
    const std::string language = CurrentLanguage() == Language::English ? "en" : "cs";
    const std::string decimal(1, DecimalSeparator());
    const auto call = [&](const char* command, const web::Json& arguments) {
        const web::Json request = {
            {"command", command}, {"language", language}, {"decimal", decimal}, {"arguments", arguments}};
        const web::Json answer =
            web::Json::parse(web::AnswerPageRequest(request.dump(), [](double, double) {}));
        EXPECT_TRUE(answer["ok"]) << answer.dump();
        return answer["result"];
    };
    const FieldTexts fields = WithSeparator(HeavyPelletGunFields(), DecimalSeparator());
    web::Json notebook = call("new-notebook", web::Json::object())["notebook"];
    notebook["gun"] = call("take-gun", {{"name", "Ze stránky"}, {"fields", fields}})["gun"];
    notebook["limit_J"] = 8.13;
    const QString path = Path("stránka.ferolka");
    call("save-notebook", {{"notebook", notebook}, {"path", path.toStdString()}});
    const web::Json bar =
        call("session-bar", {{"notebook", notebook}, {"name", "Ze stránky"}, {"fields", fields}});

    Open(path);
    ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
    for (int i = 0; i < InputFieldCount; ++i)
        EXPECT_EQ(VstupField(i + 1)->text().toStdString(), fields[i]) << i;
    EXPECT_EQ(Find<QLineEdit>(windows_.Vstup, "Edit33")->text(), QStringLiteral("Ze stránky"));
    EXPECT_EQ(Control<QLabel>("baseGun")->text().toStdString(), bar["gun"].get<std::string>());
    EXPECT_EQ(Control<QLabel>("fieldsDiffer")->text().toStdString(),
              bar["comparison"]["text"].get<std::string>());
    EXPECT_EQ(Control<QLabel>("energyCeiling")->text().toStdString(), bar["ceiling"].get<std::string>());
    EXPECT_EQ(Control<QComboBox>("limit")->currentText().toStdString(),
              bar["limits"][1]["text"].get<std::string>());
}

} // namespace

} // namespace ferolka::test

// ferolka-cli report against the calculation window's "Tisk do PDF…": the same gun loaded with
// "Načti" and calculated with the axes a fresh window shows gives a PDF whose text is the
// command's, in the language and with the decimal separator of the environment both run in.

#include <QFile>
#include <QTemporaryDir>

#include "files/FilePath.h"
#include "tests/support/CliRunner.h"
#include "tests/support/Examples.h"
#include "tests/support/PdfTools.h"
#include "tests/support/WindowLanguage.h"
#include "tests/ui/WindowsTestSupport.h"
#include "ui/Vstup1.h"

namespace ferolka::test {
namespace {

class ReportCliWindowTest : public ScopedWindowLanguage, public WindowsTest {
  protected:
    ReportCliWindowTest() : ScopedWindowLanguage(LanguageOfEnvironment()) {}
};

TEST_F(ReportCliWindowTest, CommandWritesTheTextTheWindowPrints) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* gun : {"reference-4.5mm.txt", "rifle-5.5mm.txt"}) {
        SCOPED_TRACE(gun);
        const std::filesystem::path file = ExamplesDir / gun;
        OpenCalculationWindow();
        windows_.Vstup->LoadReportFile(PathToQString(file));
        Click(VstupButton("Button3"));
        ASSERT_TRUE(presenter_.Shown.empty()) << presenter_.Last();
        const QString windowPdf = dir.filePath(QStringLiteral("window.pdf"));
        dialogs_.ExportAnswers.push_back(windowPdf);
        ClickMenu(windows_.Vstup, "TiskPdf1");
        ASSERT_TRUE(QFile::exists(windowPdf));

        // The command in this process's own environment, as the window read it.
        const std::string cliPdf = dir.filePath(QStringLiteral("cli.pdf")).toStdString();
        const CliResult run = RunCli({"report", file.string(), "--pdf", cliPdf});
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        const QString windowText = PdfText(windowPdf);
        ASSERT_FALSE(windowText.isEmpty());
        EXPECT_EQ(PdfText(QString::fromStdString(cliPdf)).toStdString(), windowText.toStdString());
    }
}

} // namespace
} // namespace ferolka::test

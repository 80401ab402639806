// The OPD bill on a machine with no printer: the print question opens the print preview,
// and the preview saves the bill as a PDF that reads as the printed bill.
#include "opdscreen.h"
#include "previews.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Types the file's name into the save window once it is on the screen and presses Enter.
void nameThePdf(const QString& path, int tries = 200)
{
    QTimer::singleShot(10, [path, tries] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                nameThePdf(path, tries - 1);
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        // The save window comes up as the active one, as the desktop makes a window that
        // opens over the program; its file name box then holds the focus.
        if (QApplication::activeWindow() != dialog) {
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog);
        }
        ASSERT_EQ(QApplication::focusWidget(), name) << "the file name is typed where the focus is";
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, path);
        // The first Return may only close the list of names the box completes from.
        QPointer<QFileDialog> open(dialog);
        for (int i = 0; i < 3 && open && open->isVisible(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : name, Qt::Key_Return);
    });
}

class OpdWithoutPrinter : public OpdBillScreen
{};

TEST_F(OpdWithoutPrinter, WithoutAPrinterThePrintQuestionOpensThePreviewThatSavesTheBillAsPdf)
{
    PrinterRecorder none; // this machine has no printer at all
    ScopedPrinters scoped(&none);
    FRMNKOTO* f = open();
    env.answer(MessageBox::Yes); // SAVE INVOICE
    env.answer(MessageBox::Yes); // PRINT INVOICE
    env.answer(MessageBox::Yes); // ADD DR CONSULTANCY CHARGE
    env.answer(MessageBox::No);  // PRINT PRISCRIPTION
    typeBill(f, "1,000");
    EXPECT_EQ(env.msgs.texts(), (QStringList{"SAVE INVOICE", "PRINT INVOICE", "ADD DR CONSULTANCY CHARGE",
                                             "PRINT PRISCRIPTION "}));
    EXPECT_TRUE(none.jobs.isEmpty());
    ASSERT_EQ(openPreviews().size(), 1);
    QPrintPreviewDialog* preview = openPreviews().constFirst();
    EXPECT_EQ(missingPrinterNote(preview), "THE PRINTER \"OPD PRINTER\" IS NOT INSTALLED: PRINT OR SAVE AS PDF FROM HERE");

    const QString pdf = QDir(env.folder()).filePath("opd bill 1.pdf");
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    nameThePdf(pdf);
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : preview;
    QTest::keyClick(keys, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(pdf));

    const QString reader = QStandardPaths::findExecutable("pdftotext");
    ASSERT_FALSE(reader.isEmpty()) << "scripts/install-deps.sh installs poppler-utils";
    QProcess text;
    text.start(reader, {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* shown : {"CITY HOSPITAL", "RAM O'NEIL", "Dr. Consultancy Charge", "DRESSING", "ECG", "X-RAY", "1,250.00"})
        EXPECT_TRUE(page.contains(QLatin1String(shown))) << shown << "\n" << page.toStdString();
}

} // namespace

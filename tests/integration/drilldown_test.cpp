// A document opened from a report's line, on the stocked year, as the clerk opens it:
// Esc from the document, then Esc from the report, each hands the keyboard to the window
// that opened the one that closed, which is in front again.
#include "app/frmd.h"
#include "app/frmmm.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "stocked.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window in front and the form that holds the keyboard, by name.
QString inFront(FRMMM* mm)
{
    QWidget* active = QApplication::activeWindow();
    if (active == mm)
        if (QMdiSubWindow* sub = mm->mdiArea()->activeSubWindow())
            if (auto* f = qobject_cast<Form*>(sub->widget()))
                return f->formName();
    const Form* f = active ? Form::of(active) : nullptr;
    return f ? f->formName() : QStringLiteral("nothing");
}

QString keysIn()
{
    const Form* f = QApplication::focusWidget() ? Form::of(QApplication::focusWidget()) : nullptr;
    return f ? f->formName() : QStringLiteral("nowhere");
}

void escFromFocus()
{
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr) << "the keyboard is nowhere";
    QTest::keyClick(at, Qt::Key_Escape);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// A road to a report line that opens a document: the desktop button the clerk presses,
// the keys typed from the focus each window gives (a line per window, "\n" for Enter),
// the report whose line opens the document, and the document's form.
struct Road
{
    const char* button;
    QStringList keys;
    const char* report;
    const char* document;
};

// Drives the road from the desktop to the document, then Esc from the document and Esc
// from the report.
void driveRoad(const Road& road)
{
    Stocked s(QStringLiteral("SUPERVISOR"));
    Program& p = s.p;
    FRMD* desk = p.desk();
    ASSERT_NE(desk, nullptr);
    auto* button = desk->findChild<QPushButton*>(QLatin1String(road.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    QStringList opened{keysIn()};
    for (const QString& k : road.keys) {
        ASSERT_TRUE(typeIntoFocus(k));
        settle();
        if (opened.last() != keysIn())
            opened << keysIn();
    }
    ASSERT_GE(opened.size(), 3) << opened.join(" > ").toStdString();
    EXPECT_EQ(opened.last(), QLatin1String(road.document));
    EXPECT_EQ(opened[opened.size() - 2], QLatin1String(road.report));
    p.env.msgs.clear();
    // The document, then the report: each hands the keys to its opener, in front.
    for (qsizetype i = opened.size() - 1; i >= opened.size() - 2; --i) {
        SCOPED_TRACE(opened[i].toStdString());
        ASSERT_EQ(keysIn(), opened[i]);
        escFromFocus();
        EXPECT_FALSE(forms().isLoaded(opened[i]));
        EXPECT_EQ(keysIn(), opened[i - 1]);
        EXPECT_EQ(inFront(s.mm), opened[i - 1]);
    }
    EXPECT_EQ(p.env.msgs.texts(), QStringList());
    // The windows left open stand in front of the main window, each reachable again.
    EXPECT_NE(QApplication::activeWindow(), static_cast<QWidget*>(s.mm));
}

} // namespace

// Bulk SMS: the period (OK), ALL ITEM, Enter through the options to OK; Enter on the
// first item's line opens its ledger, Enter on the ledger's first line its VAT purchase.
TEST(DrillDown, ABillOpenedFromTheStockLedgerGivesTheKeysBackToTheLedgerThenTheStatement)
{
    driveRoad({"Command14", {"\n\n ", "\n", "\n\n\n\n\n", "\n", "\n"}, "FRMSTLED", "FRMPURN"});
}

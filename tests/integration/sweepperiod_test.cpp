// On the stocked year, whose documents all stand on one earlier day: every form a menu
// item opens through a period dialog, opened with a period typed that ends the day before
// them, lists none of them and counts none of them. A register or report that reads its
// rows to today, or from a day of its own, rather than over the period typed, shows a
// line of that later day, or a figure that is not what the file without them gives.
#include "common/firm/appstate.h"
#include "app/frmd.h"
#include "app/picturebutton.h"
#include "common/form/dialogs/perioddialog.h"
#include "db/database.h"
#include "db/schema.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "stocked.h"
#include "sweepwalk.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace sweepwalk;

namespace sweepperiod_test {

// The days a text shows: dd/MM/yyyy, dd-MM-yyyy or yyyy-MM-dd.
QList<QDate> daysIn(const QString& text)
{
    static const QRegularExpression day(QStringLiteral(R"((\d{2})[/-](\d{2})[/-](\d{4})|(\d{4})-(\d{2})-(\d{2}))"));
    QList<QDate> out;
    for (const QRegularExpressionMatch& m : day.globalMatch(text)) {
        const QDate d = m.captured(1).isEmpty()
                            ? QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                            : QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid())
            out << d;
    }
    return out;
}

// A list by its name, or by the named widget it stands in.
QString nameOf(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return QStringLiteral("a list");
}

class PeriodSweep : public ::testing::TestWithParam<std::string>
{
};

// The tables that hold a date but no document: the working year's record and the
// program's own books of who worked when keep their days whatever a period asks.
const QStringList Undated{QStringLiteral("YEAR"), QStringLiteral("USERS"), QStringLiteral("LOGIN_LOG")};

// Every row of the stocked documents dated past `end` taken out of the file: each year
// table's and each fixed table's row with a date column past it. What a report of a
// period ending at `end` shows must be what it shows with them there.
void forgetPast(QSqlDatabase db, const QDate& end)
{
    QList<QPair<QString, const schema::Table*>> tables;
    for (const schema::Table& t : schema::yearTables())
        tables << qMakePair(schema::quoted(schema::yearName(app().YearCode, t.name)), &t);
    for (const schema::Table& t : schema::fixedTables())
        if (!Undated.contains(t.name, Qt::CaseInsensitive))
            tables << qMakePair(schema::quoted(t.name), &t);
    for (const auto& [name, t] : tables) {
        QStringList past;
        for (const schema::Column& c : t->columns)
            if (c.type == schema::Type::Date)
                past << QStringLiteral("%1 > '%2'").arg(schema::quoted(c.name), end.toString(Qt::ISODate));
        if (past.isEmpty() || !db::tableExists(db, name.mid(1).chopped(1)).valueOr(false))
            continue;
        const auto gone = db::exec(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, past.join(QStringLiteral(" OR "))));
        ASSERT_TRUE(gone.ok()) << name.toStdString() << ": " << gone.error().toStdString();
    }
}

// What the form of a period shows, opened by its menu item over the period typed.
struct Shown
{
    bool opened = false;
    QDate end;           // the period's end: the day before the stocked documents
    QString missing;     // why no menu item opens it through a period dialog
    QStringList cells;   // every cell of its lists and grids, and every label in sight
    QStringList past;    // the cells that show a day past the period's end
};

// The period typed into the dialog its menu item opens, from the year's first day to
// the day before the stocked documents, then OK: the form's lists, grids and labels as
// they show. With `forget`, the documents dated past the period are taken out of the
// file first.
void showOver(const QString& form, bool forget, Shown& out)
{
    const SignIn* as = signInFor(form);
    Stocked s(as ? QLatin1String(as->user) : QStringLiteral("ADMIN"), Stocked::Dated::Earlier, as && as->serviceCode);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    settle();
    const QDate end = out.end = Stocked::earlierDay().addDays(-1);
    if (end < app().YearStart)
        return;
    // The menu item that opens it through a period dialog, else the desktop's button.
    const auto [path, menuDialog] = periodPathTo(p, form);
    const auto [button, desktopDialog] = path.isEmpty() ? desktopPeriodTo(p, form) : std::pair<PictureButton*, const char*>{};
    const char* dialogName = path.isEmpty() ? desktopDialog : menuDialog;
    if (path.isEmpty() && !button) {
        out.missing = QStringLiteral("no menu item or desktop button opens it through a period dialog");
        return;
    }
    if (forget) {
        ASSERT_NO_FATAL_FAILURE(forgetPast(p.env.db(), end));
    }
    if (button) {
        Program::activate(p.desk());
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        ASSERT_TRUE(p.choose(path)) << path.join(" > ").toStdString();
    }
    settle();
    auto* dialog = dynamic_cast<PeriodDialog*>(forms().loaded(QLatin1String(dialogName)));
    ASSERT_NE(dialog, nullptr) << dialogName;
    Program::activate(dialog);
    // A dialog that takes an account first (the ledger's) gets the stocked cash account.
    auto* account = dialog->findChild<QLineEdit*>(QStringLiteral("TXTNAME"));
    if (account && account->isVisible() && QApplication::focusWidget() == account) {
        QTest::keyClicks(account, QStringLiteral("CASH"));
        Program::enter(account);
    }
    QTest::keyClicks(dialog->txtdt1, app().YearStart.toString(QStringLiteral("ddMMyyyy")));
    Program::enter(dialog->txtdt1);
    QTest::keyClicks(dialog->TXTDT2, end.toString(QStringLiteral("ddMMyyyy")));
    Program::enter(dialog->TXTDT2);
    Program::enter(dialog->Command1);
    settle();
    Form* f = forms().loaded(form);
    ASSERT_TRUE(f && f->isVisible()) << "the period's OK does not show it: " << p.env.msgs.texts().join(" | ").toStdString();
    out.opened = true;
    for (const QAbstractItemView* view : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m || !view->isVisibleTo(f))
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
                const QString cell = QStringLiteral("%1 line %2: \"%3\"").arg(nameOf(view)).arg(r + 1).arg(text);
                out.cells << cell;
                for (const QDate& d : daysIn(text))
                    if (d > end && d <= QDate::currentDate())
                        out.past << cell;
            }
    }
    for (const QLabel* label : f->findChildren<QLabel*>())
        if (label->isVisibleTo(f) && !label->text().isEmpty())
            out.cells << QStringLiteral("%1: \"%2\"").arg(nameOf(label), label->text());
    out.past.removeDuplicates();
}

// Over a period that ends the day before the stocked documents, no line shows a day past
// its end, and every cell, line and label shows what it shows when those documents are
// not in the file at all: a report whose lines show no date that reads past the period
// (to today, or from a day of its own) counts them in a figure that changes.
TEST_P(PeriodSweep, AFormOfAPeriodListsNothingPastItsEnd)
{
    const QString form = QString::fromStdString(GetParam());
    Shown with;
    ASSERT_NO_FATAL_FAILURE(showOver(form, false, with));
    const QDate end = with.end;
    if (!with.missing.isEmpty()) {
        std::fprintf(stderr, "PERIOD %s: %s\n", qPrintable(form), qPrintable(with.missing));
        return;
    }
    if (!with.opened)
        GTEST_SKIP() << "the stocked documents stand on the year's first day: no day before them";
    std::fprintf(stderr, "PERIOD %s: %lld cells read over the year's start to %s\n", qPrintable(form),
                 qlonglong(with.cells.size()), qPrintable(end.toString(Qt::ISODate)));
    EXPECT_EQ(with.past, QStringList()) << form.toStdString() << " shows days past the period's end "
                                        << end.toString(Qt::ISODate).toStdString() << ":\n"
                                        << with.past.join(QLatin1Char('\n')).toStdString();
    Shown without;
    ASSERT_NO_FATAL_FAILURE(showOver(form, true, without));
    ASSERT_TRUE(without.opened);
    // What shows only with them, and only without them, in the order shown.
    QStringList changed;
    QStringList rest = without.cells;
    for (const QString& cell : with.cells)
        if (!rest.removeOne(cell))
            changed << QStringLiteral("shows %1").arg(cell);
    for (const QString& cell : rest)
        changed << QStringLiteral("without them, shows %1").arg(cell);
    changed.removeDuplicates();
    EXPECT_EQ(changed, QStringList()) << form.toStdString() << " over a period ending "
                                      << end.toString(Qt::ISODate).toStdString()
                                      << " counts the documents dated after it:\n"
                                      << changed.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PeriodSweep, ::testing::ValuesIn(registeredFormNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

} // namespace sweepperiod_test

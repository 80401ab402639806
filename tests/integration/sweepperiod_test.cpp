// On the stocked year, whose documents all stand on one earlier day: every form a menu
// item opens through a period dialog, opened with a period typed that ends the day before
// them, lists none of them. A register or report that reads its rows to today, or from a
// day of its own, rather than over the period typed, shows a line of that later day.
#include "common/firm/appstate.h"
#include "common/form/dialogs/perioddialog.h"
#include "formdriver.h"
#include "platform/forms/formregistry.h"
#include "program.h"
#include "stocked.h"
#include "sweepwalk.h"

#include <QAbstractItemView>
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

// The period typed into the dialog its menu item opens, from the year's first day to the
// day before the stocked documents, then OK: no line of the form's lists and grids shows
// a day past the period's end.
TEST_P(PeriodSweep, AFormOfAPeriodListsNothingPastItsEnd)
{
    const QString form = QString::fromStdString(GetParam());
    const SignIn* as = signInFor(form);
    Stocked s(as ? QLatin1String(as->user) : QStringLiteral("ADMIN"), Stocked::Dated::Earlier, as && as->serviceCode);
    Program& p = s.p;
    ASSERT_NE(s.mm, nullptr);
    settle();
    const auto [path, dialogName] = periodPathTo(p, form);
    if (path.isEmpty()) {
        std::fprintf(stderr, "PERIOD %s: no menu item opens it through a period dialog\n", qPrintable(form));
        return;
    }
    const QDate end = Stocked::earlierDay().addDays(-1);
    if (end < app().YearStart)
        GTEST_SKIP() << "the stocked documents stand on the year's first day: no day before them";
    ASSERT_TRUE(p.choose(path)) << path.join(" > ").toStdString();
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
    QStringList past;
    int cells = 0;
    for (const QAbstractItemView* view : f->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = view->model();
        if (!m || !view->isVisibleTo(f))
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
                ++cells;
                for (const QDate& d : daysIn(text))
                    if (d > end && d <= QDate::currentDate())
                        past << QStringLiteral("%1 line %2: \"%3\"").arg(nameOf(view)).arg(r + 1).arg(text);
            }
    }
    past.removeDuplicates();
    std::fprintf(stderr, "PERIOD %s: %d cells read over %s to %s\n", qPrintable(form), cells,
                 qPrintable(app().YearStart.toString(Qt::ISODate)), qPrintable(end.toString(Qt::ISODate)));
    EXPECT_EQ(past, QStringList()) << form.toStdString() << " shows days past the period's end "
                                   << end.toString(Qt::ISODate).toStdString() << ":\n"
                                   << past.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PeriodSweep, ::testing::ValuesIn(registeredFormNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return testNameOf(info.param); });

} // namespace sweepperiod_test

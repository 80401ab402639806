#include "app/perioddialog.h"

#include "common/appstate.h"
#include "common/datecheck.h"
#include "common/fieldchain.h"
#include "platform/forms/datebox.h"
#include "platform/forms/messagebox.h"
#include "platform/forms/twips.h"

#include <QLabel>
#include <QPushButton>

namespace perioddialog {

QLabel* label(QWidget* parent, const char* name, const QString& caption, double left, double top,
              double width, double height, double points)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, parent->palette().color(QPalette::Light));
    l->setPalette(p);
    l->setGeometry(twips::rect(left, top, width, height));
    return l;
}

DateBox* dateBox(QWidget* parent, const char* name, double left, double top, double width, double height)
{
    auto* box = new DateBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(twips::rect(left, top, width, height));
    return box;
}

QPushButton* okButton(QWidget* parent, double left, double top, double width, double height)
{
    auto* b = new QPushButton(QStringLiteral("OK"), parent);
    b->setObjectName(QStringLiteral("Command1"));
    b->setGeometry(twips::rect(left, top, width, height));
    return b;
}

QDate startDefault()
{
    // The switch is compared exactly: "y" means no.
    if (app().Rpt.D_FY_DT == QLatin1String("Y"))
        return app().YearStart;
    return QDate::currentDate();
}

void setDefaults(DateBox* from, DateBox* to)
{
    from->clearBox();
    to->clearBox();
    from->setDate(startDefault());
    to->setDate(QDate::currentDate());
}

FieldChain* dateKeys(QWidget* owner, const QList<QWidget*>& chain, bool yearCheck, std::function<void()> escape)
{
    FieldChain::Options options;
    options.colours = false;
    options.escape = std::move(escape);
    auto* keys = new FieldChain(owner, chain, options);
    for (QWidget* w : chain)
        if (auto* box = qobject_cast<DateBox*>(w))
            keys->setEnterCheck(box, [box, yearCheck] { return datecheck::enterCheck(box, yearCheck); });
    return keys;
}

bool datesFilled(DateBox* from, DateBox* to, const QString& endEmpty)
{
    if (from->isEmptyBox()) {
        MessageBox::show(QStringLiteral("STARTING DATE IS EMPTY"));
        from->setFocus();
        return false;
    }
    if (to->isEmptyBox()) {
        MessageBox::show(endEmpty);
        to->setFocus();
        return false;
    }
    return true;
}

} // namespace perioddialog

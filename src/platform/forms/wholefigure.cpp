#include "platform/forms/wholefigure.h"

#include "core/money.h"
#include "core/numtext.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace wholefigure {

namespace {

// The control's own font, kept the first time a figure is shown in it.
QFont ownFont(QWidget* w)
{
    QVariant own = w->property("hdOwnFont");
    if (!own.isValid()) {
        own = w->font();
        w->setProperty("hdOwnFont", own);
    }
    return own.value<QFont>();
}

void fit(QWidget* w, const QString& text, int room)
{
    QFont f = ownFont(w);
    while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    w->setFont(f);
}

// Money below a thousand crore (four digit groups or fewer) reads in the label's own font:
// a label too narrow for it takes the room it needs beside it, to the right where that is
// free, else to the left, never over another control of its window nor past the window's
// edge, and a digit's width clear of each neighbour, so that a figure never runs into the
// caption beside it. Only what the free room cannot hold is drawn smaller.
void makeRoom(QLabel* label, const QString& text)
{
    if (text.count(QLatin1Char(',')) > 4 || !label->parentWidget())
        return;
    const int frame = label->width() - label->contentsRect().width();
    const int needs = QFontMetrics(ownFont(label)).horizontalAdvance(text) + frame;
    if (needs <= label->width())
        return;
    const QRect at = label->geometry();
    const int gap = QFontMetrics(ownFont(label)).horizontalAdvance(QLatin1Char('0'));
    int right = label->parentWidget()->width(), left = 0;
    for (QObject* o : label->parentWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == label || w->isHidden() || w->isWindow() || w->width() <= 0 || w->height() <= 0)
            continue;
        const QRect g = w->geometry();
        if (g.bottom() < at.top() || g.top() > at.bottom())
            continue;
        if (g.left() > at.right())
            right = std::min(right, g.left() - gap);
        else if (g.right() < at.left())
            left = std::max(left, g.right() + gap);
    }
    const int more = needs - at.width();
    const int toRight = std::min(more, std::max(0, right - at.right()));
    const int toLeft = std::min(more - toRight, std::max(0, at.left() - left));
    if (toRight + toLeft > 0)
        label->setGeometry(at.adjusted(-toLeft, 0, toRight, 0));
}

} // namespace

void show(QLabel* label, const QString& text)
{
    fit(label, text, label->contentsRect().width());
    label->setText(text);
}

void show(QLineEdit* box, const QString& text)
{
    // The box's frame, and the two pixels a line edit keeps free on each side.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    fit(box, text, box->width() - 2 * frame - 4);
    box->setText(text);
    // A figure the program puts into a box the clerk may type in is a proposal: it stands
    // selected whole, so the first key starts a new figure, even where the keyboard is in
    // the box already (a pick list closing hands it on before the figure is written).
    if (!box->isReadOnly())
        box->selectAll();
}

void money(QLabel* label, money::Paise amount)
{
    marksMoney(label);
    const QString text = numtext::moneyText(amount);
    makeRoom(label, text);
    show(label, text);
}

void money(QLineEdit* box, money::Paise amount)
{
    marksMoney(box);
    show(box, numtext::moneyText(amount));
}

void signedMoney(QLabel* label, money::Paise amount)
{
    marksMoney(label);
    label->setProperty(SignedMoneyProperty, true);
    const QString text = numtext::moneyText(amount);
    show(label, amount.isPositive() ? QStringLiteral("+") + text : text);
}

void caption(QLabel* label, const QString& text)
{
    label->setProperty(MoneyProperty, false);
    label->setProperty(SignedMoneyProperty, false);
    show(label, text);
}

void storedMoney(QLineEdit* box, double rupees)
{
    if (!money::pastTwoDecimals(rupees))
        return money(box, money::Paise::fromRupees(rupees));
    marksMoney(box);
    show(box, numtext::everyDigit(rupees));
}

void textMoney(QLineEdit* box, const QString& text)
{
    if (const std::optional<double> amount = money::typed(text))
        return storedMoney(box, *amount);
    marksMoney(box);
    show(box, text);
}

void clear(QLabel* label)
{
    marksMoney(label);
    label->clear();
}

void clear(QLineEdit* box)
{
    marksMoney(box);
    box->clear();
}

void marksMoney(QWidget* w) { w->setProperty(MoneyProperty, true); }

bool holdsMoney(const QWidget* w) { return w->property(MoneyProperty).toBool(); }

void marksMoneyColumns(QAbstractItemView* grid, const QList<int>& columns)
{
    grid->setProperty(MoneyColumnsProperty, QVariant::fromValue(columns));
}

QList<int> moneyColumns(const QAbstractItemView* grid) { return grid->property(MoneyColumnsProperty).value<QList<int>>(); }

} // namespace wholefigure

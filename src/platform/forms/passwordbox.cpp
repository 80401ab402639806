#include "platform/forms/passwordbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

class StarStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* starStyle()
{
    // One style for every password box, living as long as the application; a box
    // holds it by a guarded pointer.
    static QStyle* style = [] {
        auto* s = new StarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

} // namespace

namespace passwordbox {

void make(QLineEdit* box)
{
    box->setStyle(starStyle());
    box->setEchoMode(QLineEdit::Password);
}

} // namespace passwordbox

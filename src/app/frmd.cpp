#include "app/frmd.h"

#include "app/startup.h"
#include "common/appstate.h"
#include "db/paths.h"
#include "platform/forms/picture.h"
#include "platform/forms/twips.h"

#include <QLabel>

namespace {
QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

FRMD::FRMD() : Form(QString::fromLatin1(Name), Kind::MdiChild)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setBackColor(QColor(192, 192, 255));
    img1 = new QLabel(this);
    img1->setObjectName(QStringLiteral("img1"));
    Label1 = label(this, "Label1");
    Label2 = label(this, "Label2");
    LABEL3 = label(this, "LABEL3");
    LBLFY = label(this, "LBLFY");
}

void FRMD::fill()
{
    const AppState& a = app();
    loadPicture(img1, paths::inProgramFolder(a.Rpt.D_CP_BG_FL_NAME));
    Label1->setText(a.CompName);
    Label2->setText(a.CompAdd2);
    LABEL3->setText(QLatin1String(startup::ProductTitle));
    LBLFY->setText(a.YearLabel);
}

void FRMD::Form_Activate()
{
    const int w = app().Screen.width;
    setTwipsSize(w, 10000);
    img1->setGeometry(twips::rect(3900, 100, w, 6400));
    Label1->setGeometry(twips::rect(100, 6800, w, 1000));
    Label2->setGeometry(twips::rect(100, 7800, w, 500));
    LABEL3->setGeometry(twips::rect(100, 8300, w, 1000));
    LBLFY->setGeometry(twips::rect(100, 9300, w, 500));
}

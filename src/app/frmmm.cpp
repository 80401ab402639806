#include "app/frmmm.h"

#include "app/frmd.h"
#include "app/startup.h"
#include "common/appstate.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/twips.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QVBoxLayout>

FRMMM::FRMMM() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menu = new QMenuBar(this);
    m_menu->setNativeMenuBar(false);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    layout->setMenuBar(m_menu);
    layout->addWidget(m_mdi);
    buildMenu();
}

FRMMM::~FRMMM()
{
    if (forms().mdiArea() == m_mdi)
        forms().setMdiArea(nullptr);
}

void FRMMM::buildMenu() {}

void FRMMM::Form_Load()
{
    setWindowTitle(QLatin1String(startup::MainCaption));
    if (app().ConnOpen)
        app().ConnOpen = 0;
    startup::loadProgramValues(db::employee());
    app().ConnOpen = 0;

    resize(twips::toPixels(app().Screen.width), twips::toPixels(app().Screen.height));
    setWindowState(windowState() | Qt::WindowMaximized);
    forms().setMdiArea(m_mdi);

    auto* desk = forms().get<FRMD>();
    desk->fill();
    desk->Show();
}

void FRMMM::Form_Unload()
{
    // The main window's children close with it; forms shown on their own stay.
    forms().unload(QString::fromLatin1(FRMD::Name));
    forms().setMdiArea(nullptr);
}

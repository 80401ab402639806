#include "app/frmmm.h"

#include "app/frmd.h"
#include "app/mainmenu.h"
#include "app/shellaction.h"
#include "app/startup.h"
#include "common/firm/appstate.h"
#include "db/database.h"
#include "platform/forms/formregistry.h"
#include "platform/forms/questions.h"
#include "platform/forms/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QVBoxLayout>

FRMMM::FRMMM() : Form(QString::fromLatin1(Name), Kind::TopLevel)
{
    // Esc leaves no form here: the main window ends the program only by its Exit.
    escapeDoesNothing();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menu = new QMenuBar(this);
    m_menu->setNativeMenuBar(false);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    // A maximised child (the help page) must not maximise the desktop when the
    // desktop becomes active again: the desktop lays itself out on activation.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_mdi);
    buildMenu();
    addShortcuts();
}

FRMMM::~FRMMM()
{
    if (forms().mdiArea() == m_mdi)
        forms().setMdiArea(nullptr);
}

void FRMMM::buildMenu()
{
    const auto& table = mainmenu::entries();
    QSet<QString> parents;
    for (const MenuEntry& e : table)
        if (e.parent)
            parents.insert(QLatin1String(e.parent));

    QHash<QString, QMenu*> menus;
    for (const MenuEntry& e : table) {
        const QString name = QLatin1String(e.name);
        const QString caption = QString::fromLatin1(e.caption);
        QMenu* owner = e.parent ? menus.value(QLatin1String(e.parent)) : nullptr;
        // An item both hidden and disabled is never offered: it stays out of its menu, so
        // that no reader of the menu (a screen reader walks hidden items too) finds it beside
        // a shown item of the same caption.
        const bool offered = (e.flags & MenuEntry::Hidden) == 0 || (e.flags & MenuEntry::Disabled) == 0;
        QAction* item;
        if (parents.contains(name)) {
            auto* menu = new QMenu(caption, owner ? static_cast<QWidget*>(owner) : m_menu);
            menu->setObjectName(name);
            menus.insert(name, menu);
            item = menu->menuAction();
        } else {
            item = new QAction(caption, owner ? static_cast<QObject*>(owner) : m_menu);
        }
        if (offered)
            owner ? owner->addAction(item) : m_menu->addAction(item);
        item->setObjectName(name);
        item->setVisible(!(e.flags & MenuEntry::Hidden));
        item->setEnabled(!(e.flags & MenuEntry::Disabled));
        m_items.insert(name, item);
        if (e.action.hasTarget()) {
            const ShellAction* action = &e.action;
            connect(item, &QAction::triggered, this, [action] { shell::run(*action); });
        }
    }
    connect(menuItem(QLatin1String(mainmenu::ExitItem)), &QAction::triggered, this, &FRMMM::exitItem);
}

void FRMMM::addShortcuts()
{
    const struct
    {
        QKeySequence keys;
        const char* form;
    } shortcuts[] = {
        {QKeySequence(Qt::Key_F1), HelpForm},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), ServicePanelForm},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), OrientationForm},
    };
    for (const auto& s : shortcuts) {
        auto* shortcut = new QShortcut(s.keys, this);
        const QString form = QLatin1String(s.form);
        shortcut->setObjectName(QStringLiteral("shortcut_") + form);
        connect(shortcut, &QShortcut::activated, this, [form] {
            if (forms().has(form))
                forms().show(form);
        });
    }
}

// An item whose form is not part of this program is shown, greyed.
void FRMMM::setAvailability()
{
    for (const MenuEntry& e : mainmenu::entries())
        if (e.action.hasTarget())
            m_items.value(QLatin1String(e.name))
                ->setEnabled(!(e.flags & MenuEntry::Disabled) && shell::available(e.action));
}

void FRMMM::sizeFromSettings()
{
    // Width first, then height, as the settings are applied; a maximised window
    // keeps these as its normal size.
    const ScreenSize& s = app().Screen;
    resize(twips::toPixels(s.width), height());
    resize(width(), twips::toPixels(s.height));
}

void FRMMM::Form_Load()
{
    setWindowTitle(QLatin1String(startup::MainCaption));
    // The main window reads EMPLOYEE.db of the program folder, never the data file.
    startup::loadProgramValues(db::employee());
    if (app().Rpt.DSTOOL < 1)
        menuItem(QLatin1String(mainmenu::IpdRegisterItem))->setVisible(false);
    sizeFromSettings();
    setAvailability();
    setWindowState(windowState() | Qt::WindowMaximized);
    forms().setMdiArea(m_mdi);

    auto* desk = forms().get<FRMD>();
    desk->fill();
    desk->Show();
}

// Exit asks, then every open form asks its own quit question over its typed work; No to
// any of them keeps the program and every form as they were.
void FRMMM::exitItem()
{
    if (shell::confirmExit() && forms().mayQuitAll(this))
        shell::exitProgram();
}

void FRMMM::closeEvent(QCloseEvent* e)
{
    if (isUnloaded()) {
        Form::closeEvent(e);
        return;
    }
    // Not closed here: Exit's end unloads every form and ends the program, windows of
    // their own included. Nothing is asked while a question waits for its answer.
    e->ignore();
    if (questions::openOver(this))
        return;
    // Alt+F4 closes the window in front: the window manager takes the keys and asks the
    // main window to close, the Alt key still held; a child of the main window in front
    // (not the desktop) closes then by its QUIT, and the program goes on.
    if (e->spontaneous() && (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier))
        if (QMdiArea* area = forms().mdiArea(); area && area->activeSubWindow())
            if (auto* front = qobject_cast<Form*>(area->activeSubWindow()->widget());
                front && front->formName() != QLatin1String(FRMD::Name)) {
                front->tryQuit();
                return;
            }
    exitItem();
}

void FRMMM::Form_Unload()
{
    // Leaving the MDI area unloads the main window's children (the desktop and every
    // form shown inside it); forms shown as windows of their own stay open.
    forms().setMdiArea(nullptr);
}

#pragma once

#include "platform/forms/form.h"

#include <QHash>

class QAction;
class QMdiArea;
class QMenuBar;
struct MenuEntry;

// The MDI main window. Its load is the start-up: it sets the program-wide values,
// sizes itself and shows the desktop inside it. Its menu bar and keyboard shortcuts
// are the entry points to the program's screens.
class FRMMM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMMM";
    FRMMM();
    ~FRMMM() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QMenuBar* menuBar() const { return m_menu; }
    // A menu item by its control name ("BLAD", "EMPM"); a sub-menu gives its menu action.
    QAction* menuItem(const QString& name) const { return m_items.value(name); }

    // Forms no menu item opens, reached from the keyboard when they are built.
    static constexpr const char* HelpForm = "FRMHL";             // F1
    static constexpr const char* ServicePanelForm = "FRMSADM";   // Ctrl+Shift+S
    static constexpr const char* OrientationForm = "PRINTER2";   // Ctrl+Shift+O

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // The window's close (its button, Alt+F4) is the program's Exit.
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void addShortcuts();
    void setAvailability();
    void exitItem();
    void sizeFromSettings();

    QMenuBar* m_menu;
    QMdiArea* m_mdi;
    QHash<QString, QAction*> m_items;
};

#pragma once

#include "platform/forms/form.h"

class QMdiArea;
class QMenuBar;

// The MDI main window. Its load is the start-up: it sets the program-wide values,
// sizes itself and shows the desktop inside it.
class FRMMM : public Form
{
    Q_OBJECT
public:
    static constexpr const char* Name = "FRMMM";
    FRMMM();
    ~FRMMM() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QMenuBar* menuBar() const { return m_menu; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void buildMenu();

    QMenuBar* m_menu;
    QMdiArea* m_mdi;
};

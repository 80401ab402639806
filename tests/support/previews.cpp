/*
 * Walks the application's top-level windows for print previews, to list those on screen or to
 * delete them all, hidden ones included.
 */
#include "previews.h"

#include "testenv.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>

QList<QPrintPreviewDialog*> openPreviews()
{
    QList<QPrintPreviewDialog*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w); d && d->isVisible())
            out << d;
    return out;
}

QString missingPrinterNote(const QWidget* preview)
{
    const auto* note = preview ? preview->findChild<QLabel*>(QStringLiteral("missingPrinter")) : nullptr;
    return note ? note->text().trimmed() : QString();
}

void closePreviews()
{
    // With no application object, or only a core one, there are no windows to close.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Gathered first: a preview takes its own windows with it.
    QList<QPointer<QPrintPreviewDialog>> previews;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(w))
            previews << d;
    // Deleting one preview can delete another that it owns; the guarded pointer then reads null,
    // and deleting null does nothing.
    for (const QPointer<QPrintPreviewDialog>& d : previews)
        delete d.data();
    settle();
}

#pragma once

#include "support/ProgramTest.h"

#include <QLabel>

class TraderTest : public ProgramTest {
protected:
    /// Clicks a node, opening the window if need be.
    void visit(const QString& key)
    {
        if (!npc.isOpen())
            npc = open("mnuTrader", "frmTrader");
        npc.clickNode("tvTree", key);
    }

    /// The names of the controls that show and begin like that.
    QStringList shown(const QString& pattern) const
    {
        QStringList names;
        for (const QWidget* control : npc->findChildren<QWidget*>(QRegularExpression("^(" + pattern + ")"))) {
            if (control->isVisible())
                names << control->objectName();
        }
        return names;
    }
    QStringList lists() const { return shown("fgrd"); }
    QStringList links() const { return shown("lblDial|lblGate|lblFishing"); }

    /// The card's texts from the top, less the empty ones, joined by "|".
    QString card() const
    {
        QStringList texts;
        for (const QLabel* label : npc.find("pic1")->findChildren<QLabel*>())
            texts << label->text();
        texts.removeAll(QString());
        return texts.join(u'|');
    }

    /// The material lines that show, each as its name, "|" and its count.
    QStringList needs() const
    {
        QStringList lines;
        for (int line = 1; line <= 5; ++line) {
            const auto label = [&](int index) { return npc.text(QString("lblDual(%1)").arg(index)); };
            if (npc.shows(QString("picDual(%1)").arg(line)))
                lines << label(2 * line - 1) + "|" + label(2 * line);
        }
        return lines;
    }

    Driver npc;
};

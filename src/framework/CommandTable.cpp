/*
 * Keeps one entry per command id, pairing a QAction it owns with a handler and an optional enable
 * rule. A triggered action, a direct Execute call and a posted command all end in Execute. Execute
 * checks the rule, runs the handler, then refreshes every action's enabled state.
 */
#include "framework/CommandTable.h"

#include <QAction>

CCommandTable::CCommandTable(QObject* pParent) : QObject(pParent) {}

QAction* CCommandTable::Add(int id, const QString& menuText, const QString& prompt, Handler run, Rule enabled)
{
    auto* pAction = new QAction(menuText, this);
    // For "Opens a list\nOpen" the status tip is "Opens a list" and the tooltip and icon text are
    // "Open". With no newline, split is -1, left(-1) keeps the whole text, and the tooltip is left
    // alone.
    const int split = prompt.indexOf(QLatin1Char('\n'));
    pAction->setStatusTip(prompt.left(split));
    if (split >= 0) {
        pAction->setToolTip(prompt.mid(split + 1));
        pAction->setIconText(prompt.mid(split + 1));
    }
    connect(pAction, &QAction::triggered, this, [this, id] { Execute(id); });
    // Adding an id again replaces its entry. The earlier action stays a child of this table but is
    // no longer updated or returned by Action.
    m_commands[id] = Command{pAction, std::move(run), std::move(enabled)};
    return pAction;
}

QAction* CCommandTable::Action(int id) const
{
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second.pAction;
}

bool CCommandTable::IsEnabled(int id) const
{
    const auto it = m_commands.find(id);
    return it != m_commands.end() && (!it->second.enabled || it->second.enabled());
}

bool CCommandTable::Execute(int id)
{
    if (!IsEnabled(id))
        return false;
    m_commands[id].run();
    UpdateStates();
    return true;
}

void CCommandTable::Post(int id)
{
    QMetaObject::invokeMethod(this, [this, id] { Execute(id); }, Qt::QueuedConnection);
}

void CCommandTable::UpdateStates()
{
    for (auto& [id, command] : m_commands)
        command.pAction->setEnabled(!command.enabled || command.enabled());
}

#pragma once

#include <QObject>

#include <functional>
#include <map>

class QAction;

// Every command of the main window: its action (menu item, toolbar button, shortcut) and its
// enable rule. A command runs only if its rule holds when it is processed, whatever its source.
class CCommandTable : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using Rule = std::function<bool()>;

    explicit CCommandTable(QObject* pParent = nullptr);

    // prompt: the status-bar text, "\n", then the tooltip and toolbar label.
    QAction* Add(int id, const QString& menuText, const QString& prompt, Handler run, Rule enabled = Rule());
    QAction* Action(int id) const;

    bool IsEnabled(int id) const;
    // Runs the command if it is enabled now; false when it was ignored.
    bool Execute(int id);
    // Runs the command later, from the event loop, under the rule that holds then.
    void Post(int id);
    // Brings every action's enabled state in line with its rule.
    void UpdateStates();

private:
    struct Command
    {
        QAction* pAction;
        Handler run;
        Rule enabled;
    };

    std::map<int, Command> m_commands;
};

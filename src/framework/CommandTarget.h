#pragma once

#include "framework/Command.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

/// The state of a command, as its menu items and toolbar buttons show it.
struct CCmdUI
{
    bool bEnabled = true;
    std::optional<bool> checked; ///< Empty for a command that is no switch.
    QString sText;               ///< When not empty, replaces the menu text.
};

class CCmdTarget;

/// What one target does about one command. Each function is a lambda or a member of the target; giving one again, as
/// a subclass may, replaces the earlier.
class CCommandEntry
{
public:
    explicit CCommandEntry(CCmdTarget& owner) : m_pOwner(&owner) {}

    CCommandEntry& Enabled(auto test) { return Set(m_enabled, test); }
    CCommandEntry& Disabled()
    {
        return Enabled([] { return false; });
    }
    CCommandEntry& Checked(auto test) { return Set(m_checked, test); }
    /// For what Enabled and Checked cannot say; runs after them, with a CCmdUI&.
    CCommandEntry& Update(auto update) { return Set(m_update, update); }
    /// A print preview disables every command but those marked so.
    CCommandEntry& InPreview()
    {
        m_bInPreview = true;
        return *this;
    }

private:
    friend class CCmdTarget;

    template <class Slot, class Function>
    CCommandEntry& Set(Slot& slot, Function function)
    {
        slot = std::move(function);
        return *this;
    }
    template <class Slot, class Member, class Owner>
    CCommandEntry& Set(Slot& slot, Member Owner::*pMember)
    {
        slot = std::bind_front(pMember, dynamic_cast<Owner*>(m_pOwner));
        return *this;
    }
    bool bHasRule() const { return m_enabled || m_checked || m_update; }

    CCmdTarget* m_pOwner;
    std::function<void()> m_handler;
    std::function<bool()> m_enabled;
    std::function<bool()> m_checked;
    std::function<void(CCmdUI&)> m_update;
    bool m_bInPreview = false;
};

/// Something that handles commands. A command travels along a route (view, document, frame, main frame, application):
/// the first target with a handler runs it, the first with a rule decides its state, and without a handler it is
/// disabled.
class CCmdTarget
{
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    /// Runs the command if it is enabled, and says whether it was. The handler may destroy this target.
    bool bRunCommand(Command id);
    CCmdUI CommandState(Command id);
    bool bHasHandler(Command id);

    /// The targets that a command given to this one visits, in order.
    virtual std::vector<CCmdTarget*> Route() { return {this}; }

    /// Gives a command its handler. Public, so that a higher folder can add its commands to the application.
    CCommandEntry& On(Command id, auto handler)
    {
        CCommandEntry& entry = On(id);
        return entry.Set(entry.m_handler, std::move(handler));
    }
    /// For a rule about a command that is handled elsewhere on the route.
    CCommandEntry& On(Command id);

protected:
    /// Calls On for each command; runs once, before the first is needed. An override calls its base first.
    virtual void vMapCommands() {}
    /// True on a frame that shows a print preview.
    virtual bool bSuspendsCommands() const { return false; }

private:
    std::map<Command, CCommandEntry>& Entries();
    const CCommandEntry* pFindEntry(Command id, bool (*pAccepts)(const CCommandEntry&));

    std::map<Command, CCommandEntry> m_entries;
    bool m_bMapped = false;
};

#include "framework/CommandTarget.h"

#include <algorithm>

bool CCmdTarget::bRunCommand(Command id)
{
    if (!CommandState(id).bEnabled)
        return false;
    // A copy, because the handler may close the window that owns it.
    const auto handler = pFindEntry(id, [](const CCommandEntry& entry) { return bool(entry.m_handler); })->m_handler;
    handler();
    return true;
}

CCmdUI CCmdTarget::CommandState(Command id)
{
    CCmdUI state;
    if (const CCommandEntry* pRule = pFindEntry(id, [](const CCommandEntry& entry) { return entry.bHasRule(); }))
    {
        if (pRule->m_enabled)
            state.bEnabled = pRule->m_enabled();
        if (pRule->m_checked)
            state.checked = pRule->m_checked();
        if (pRule->m_update)
            pRule->m_update(state);
    }
    const bool bSuspended = std::ranges::any_of(Route(), &CCmdTarget::bSuspendsCommands) &&
                            !pFindEntry(id, [](const CCommandEntry& entry) { return entry.m_bInPreview; });
    if (bSuspended || !bHasHandler(id))
        state.bEnabled = false;
    return state;
}

bool CCmdTarget::bHasHandler(Command id)
{
    return pFindEntry(id, [](const CCommandEntry& entry) { return bool(entry.m_handler); });
}

CCommandEntry& CCmdTarget::On(Command id)
{
    return Entries().try_emplace(id, *this).first->second;
}

std::map<Command, CCommandEntry>& CCmdTarget::Entries()
{
    if (!std::exchange(m_bMapped, true))
        vMapCommands();
    return m_entries;
}

const CCommandEntry* CCmdTarget::pFindEntry(Command id, bool (*pAccepts)(const CCommandEntry&))
{
    for (CCmdTarget* pTarget : Route())
    {
        const auto& entries = pTarget->Entries();
        if (const auto found = entries.find(id); found != entries.end() && pAccepts(found->second))
            return &found->second;
    }
    return nullptr;
}

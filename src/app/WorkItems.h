#pragma once

#include "app/OpenDocParams.h"
#include "libs/utility/LogRecords.h"

#include <deque>
#include <mutex>
#include <optional>

class CMonitorViewBase;

struct SPendingRun
{
    int iOptions = 0;
    std::unique_ptr<COpenDocParams> pRun;
};

/// Asks for the graph of a monitor to be reset. The event, if any, is signalled afterwards, also if the view has gone.
struct SMonitorUpdateParam
{
    CMonitorViewBase* pView = nullptr;
    std::shared_ptr<CEvent> pDoneEvent;
};

using SGLPCheckParam = SMonitorUpdateParam;

/// First in, first out, for any thread.
template <class Item>
class CWorkQueue
{
public:
    void vPush(Item item)
    {
        const std::scoped_lock lock(m_mutex);
        m_items.push_back(std::move(item));
    }

    std::optional<Item> Take()
    {
        const std::scoped_lock lock(m_mutex);
        if (m_items.empty())
            return std::nullopt;
        std::optional<Item> first(std::move(m_items.front()));
        m_items.pop_front();
        return first;
    }

    bool bIsEmpty() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_items.empty();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<Item> m_items;
};

// Reading and writing a pipe. Every request is a transfer of one or more stages.

#include "driver/UsbDevice.h"

#include <algorithm>

struct CUsbDevice::STransfer
{
    PipePtr pPipe;
    IoCompletion onDone;
    std::vector<UrbPtr> aStages;
    std::size_t iFirstUnwanted = 0; ///< The stages from here on are not sent, or are cancelled.
    int iPending = 1;               ///< What is on the bus, and one for the sender.

    bool bIsSplit() const { return aStages.size() > 1; }

    /// The bytes up to the first failure, closed up behind short stages.
    SIoResult Result() const
    {
        SIoResult result;
        for (const UrbPtr& pStage : aStages)
        {
            result.iStatus = pStage->iStatus == IoStatus::Pending ? IoStatus::Cancelled : pStage->iStatus;
            result.iCount += pStage->iTransferred;
            if (pStage->bIsInward())
                result.data += pStage->data;
            if (result.iStatus != IoStatus::Success)
                break;
        }
        return result;
    }
};

namespace
{

std::vector<UrbPtr> BuildTransferUrbs(const SUrb& whole, std::uint8_t iEndpoint)
{
    std::vector<UrbPtr> aStages;
    qsizetype iOffset = 0;
    do
    {
        const qsizetype iLength = std::min(CUsbDevice::kStageSize, whole.iLength - iOffset);
        aStages.push_back(std::make_shared<SUrb>(SUrb{.iEndpoint = iEndpoint,
                                                      .iFlags = whole.iFlags,
                                                      .iLength = std::uint32_t(iLength),
                                                      .data = whole.data.mid(iOffset, iLength)}));
        iOffset += iLength;
    } while (iOffset < whole.iLength);
    return aStages;
}

} // namespace

bool CUsbDevice::SPipe::bHasSplitRequest() const
{
    return std::ranges::any_of(aRunning, &STransfer::bIsSplit);
}

void CUsbDevice::ReadWritePipe(const PipePtr& pPipe, SUrb whole, IoCompletion onDone)
{
    const CIoCount::CHold hold(m_ioCount);
    std::unique_lock lock(m_mutex);
    const bool bUsable = IsDeviceUsable();
    if (!bUsable || !pPipe || pPipe->bStale)
    {
        lock.unlock();
        onDone({bUsable ? IoStatus::InvalidHandle : IoStatus::DeletePending});
        return;
    }

    std::vector<UrbPtr> aStages = BuildTransferUrbs(whole, pPipe->info.iEndpoint);
    const std::size_t iStages = aStages.size();
    pPipe->aWaiting.push_back(
        std::make_shared<STransfer>(STransfer{pPipe, std::move(onDone), std::move(aStages), iStages}));
    m_ioCount.IncrementIoCount();
    lock.unlock();
    vSendWaiting(pPipe);
}

void CUsbDevice::vSendWaiting(const PipePtr& pPipe)
{
    std::unique_lock lock(m_mutex);
    if (std::exchange(pPipe->bSending, true))
        return;
    while (!pPipe->aWaiting.empty() && !pPipe->bHasSplitRequest())
    {
        const TransferPtr pTransfer = pPipe->aWaiting.front();
        pPipe->aWaiting.pop_front();
        pPipe->aRunning.push_back(pTransfer);
        lock.unlock();
        vSendStages(pTransfer);
        lock.lock();
    }
    pPipe->bSending = false;
}

void CUsbDevice::vSendStages(const TransferPtr& pTransfer)
{
    const auto bIsWanted = [&](std::size_t iStage) {
        const std::scoped_lock lock(m_mutex);
        return iStage < pTransfer->iFirstUnwanted;
    };

    for (std::size_t i = 0; bIsWanted(i); ++i)
    {
        const UrbPtr& pStage = pTransfer->aStages[i];
        {
            const std::scoped_lock lock(m_mutex);
            ++pTransfer->iPending;
        }
        const auto onDone = [pThis = shared_from_this(), pTransfer, i] { pThis->StageCompletion(pTransfer, i); };
        const IoStatus iStatus = IsDeviceUsable() ? m_pLower->iSubmit(pStage, onDone) : IoStatus::DeletePending;
        if (iStatus != IoStatus::Pending)
        {
            pStage->iStatus = iStatus;
            if (pTransfer->bIsSplit() && IsDeviceUsable())
                vRecoverPipe(pTransfer);
            onDone();
        }
        else if (!bIsWanted(i)) // Whoever cancelled it came before it was on the bus.
            m_pLower->vCancel(pStage);
    }
    vLeave(pTransfer);
}

// This may run in a completion, where nothing may wait for the bus; so the two resets are chained.
void CUsbDevice::vRecoverPipe(const TransferPtr& pTransfer)
{
    {
        const std::scoped_lock lock(m_mutex);
        ++pTransfer->iPending;
    }
    const auto submit = [pLower = m_pLower](const UrbPtr& pUrb, const std::function<void()>& next) {
        if (pLower->iSubmit(pUrb, next) != IoStatus::Pending)
            next();
    };
    const auto leave = [pThis = shared_from_this(), pTransfer] { pThis->vLeave(pTransfer); };

    const auto pReset = std::make_shared<SUrb>(
        SUrb{.iFunction = UrbFunction::ResetPipeAndClearStall, .iEndpoint = pTransfer->pPipe->info.iEndpoint});
    submit(pReset, [=] {
        if (pReset->iStatus == IoStatus::Success)
            leave();
        else
            submit(std::make_shared<SUrb>(SUrb{.iFunction = UrbFunction::ResetPort}), leave);
    });
}

void CUsbDevice::StageCompletion(const TransferPtr& pTransfer, std::size_t iStage)
{
    if (pTransfer->aStages[iStage]->iStatus != IoStatus::Success)
    {
        std::unique_lock lock(m_mutex);
        const std::size_t iEnd = pTransfer->iFirstUnwanted;
        pTransfer->iFirstUnwanted = std::min(iEnd, iStage + 1);
        lock.unlock();
        for (std::size_t i = iStage + 1; i < iEnd; ++i)
            m_pLower->vCancel(pTransfer->aStages[i]);
    }
    vLeave(pTransfer);
}

void CUsbDevice::vLeave(const TransferPtr& pTransfer)
{
    std::unique_lock lock(m_mutex);
    if (--pTransfer->iPending > 0)
        return;
    lock.unlock();

    // The transfer stays on the pipe's list until its completion has returned, which is what a close waits for.
    pTransfer->onDone(pTransfer->Result());
    m_ioCount.DecrementIoCount();
    lock.lock();
    std::erase(pTransfer->pPipe->aRunning, pTransfer);
    m_transferEnded.notify_all();
    lock.unlock();
    vSendWaiting(pTransfer->pPipe);
}

void CUsbDevice::vCancelTransfers(const PipePtr& pPipe)
{
    std::unique_lock lock(m_mutex);
    const std::deque<TransferPtr> aWaiting = std::exchange(pPipe->aWaiting, {});
    const std::vector<TransferPtr> aRunning = pPipe->aRunning;
    for (const TransferPtr& pTransfer : aRunning)
        pTransfer->iFirstUnwanted = 0;
    lock.unlock();

    for (const TransferPtr& pTransfer : aRunning)
    {
        for (const UrbPtr& pStage : pTransfer->aStages)
            m_pLower->vCancel(pStage);
    }
    for (const TransferPtr& pTransfer : aWaiting)
        vLeave(pTransfer);

    lock.lock();
    m_transferEnded.wait(lock, [&] { return pPipe->aRunning.empty(); });
}

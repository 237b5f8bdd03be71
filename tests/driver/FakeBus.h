#pragma once

#include "driver/UsbDriver.h"

#include <gmock/gmock.h>

/// A bus that answers control requests at once, and keeps transfers until the test completes them.
class CFakeBus : public CBusDevice
{
public:
    /// A configuration whose interfaces have these numbers and pipe counts, padded with descriptors of its own.
    static QByteArray Configuration(int iAnnounced, std::vector<std::pair<int, int>> aInterfaces, int iPaddings = 0)
    {
        QByteArray bytes = QByteArray::fromHex("09 02 0000 00 07 00 c0 00");
        for (int i = 0; i < iPaddings; ++i)
            bytes += "\xC8\x41" + QByteArray(198, 'x');
        for (const auto& [iNumber, iPipes] : aInterfaces)
        {
            bytes += QByteArray::fromHex("09 04") + char(iNumber) + QByteArray::fromHex("00 00 ff 00 00 00");
            for (int i = 0; i < iPipes; ++i)
                bytes +=
                    QByteArray::fromHex("07 05") + char(0x10 * iNumber + i + 1) + QByteArray::fromHex("02 4000 00");
        }
        bytes[2] = char(bytes.size());
        bytes[3] = char(bytes.size() >> 8);
        bytes[4] = char(iAnnounced);
        return bytes;
    }

    IoStatus iSubmit(UrbPtr pUrb, std::function<void()> onDone) override
    {
        aSeen.push_back(*pUrb);
        if (pUrb->iFunction == UrbFunction::BulkOrInterruptTransfer)
        {
            if (std::ssize(aTransfers) == iRefusedTransfer)
                return IoStatus::InsufficientResources;
            aTransfers.push_back({pUrb, std::move(onDone)});
            return IoStatus::Pending;
        }

        const bool bConfiguration = pUrb->iFunction == UrbFunction::GetDescriptorFromDevice && pUrb->iValue == 0x200;
        pUrb->iStatus = failures.contains(pUrb->iFunction) ? failures[pUrb->iFunction] : IoStatus::Success;
        if (pUrb->iStatus == IoStatus::Success)
        {
            if (pUrb->bIsInward())
                pUrb->data = (bConfiguration ? configuration : answer).left(pUrb->iLength);
            pUrb->iTransferred = std::min<qsizetype>(pUrb->data.size(), bConfiguration ? 0xFFFF : answer.size());
        }
        onDone();
        return IoStatus::Pending;
    }

    void vCancel(const UrbPtr& pUrb) override
    {
        for (std::size_t i = 0; i < aTransfers.size(); ++i)
        {
            if (aTransfers[i].pUrb == pUrb && aTransfers[i].onDone)
                vComplete(i, {}, IoStatus::Cancelled);
        }
    }

    void vComplete(std::size_t iTransfer, const QByteArray& data, IoStatus iStatus = IoStatus::Success)
    {
        SUrb& urb = *aTransfers.at(iTransfer).pUrb;
        urb.iStatus = iStatus;
        urb.iTransferred = data.size();
        urb.data = data;
        std::exchange(aTransfers[iTransfer].onDone, {})();
    }

    SCapabilities QueryCapabilities() override { return capabilities; }

    IoStatus iPnp(PnpRequest iRequest) override
    {
        aPnp.push_back(iRequest);
        return IoStatus::Success;
    }

    IoStatus iPower(const SPowerRequest& request) override
    {
        if (request.iKind == SPowerRequest::Kind::SetDevice)
            aPower.push_back(request.iDevice);
        if (request.iKind == SPowerRequest::Kind::WaitWake)
            whileWaitingToWake();
        return iPowerResult;
    }

    /// The lengths of the transfers so far.
    std::vector<int> Lengths() const
    {
        std::vector<int> aLengths;
        for (const STransfer& transfer : aTransfers)
            aLengths.push_back(int(transfer.pUrb->iLength));
        return aLengths;
    }

    std::vector<UrbFunction> Functions() const
    {
        std::vector<UrbFunction> aFunctions;
        std::ranges::transform(aSeen, std::back_inserter(aFunctions), &SUrb::iFunction);
        return aFunctions;
    }

    struct STransfer
    {
        UrbPtr pUrb;
        std::function<void()> onDone;
    };

    QByteArray configuration = Configuration(2, {{0, 2}, {1, 1}});
    QByteArray answer = "abc"; ///< To a control request; it also takes no more than this many bytes.
    SCapabilities capabilities{{DevicePower::Unspecified, DevicePower::D0, DevicePower::D1, DevicePower::D2,
                                DevicePower::D3, DevicePower::D3, DevicePower::D3},
                               DevicePower::D1};
    std::map<UrbFunction, IoStatus> failures;
    int iRefusedTransfer = -1;
    IoStatus iPowerResult = IoStatus::Success;
    std::function<void()> whileWaitingToWake = [] {};

    std::vector<SUrb> aSeen;
    std::vector<STransfer> aTransfers;
    std::vector<PnpRequest> aPnp;
    std::vector<DevicePower> aPower;
};

class UsbDevice : public testing::Test
{
protected:
    IoStatus iStart()
    {
        pDevice = driver.AddDevice(pBus);
        return pDevice->DispatchPnp(PnpRequest::Start);
    }

    /// Starts the device if need be.
    std::unique_ptr<CUsbHandle> pOpen(const QString& sName = "\\0\\1")
    {
        if (!pDevice)
            iStart();
        SOpenResult opened = pDevice->DispatchCreate(sName);
        EXPECT_EQ(opened.iStatus, IoStatus::Success);
        pBus->aSeen.clear();
        return std::move(opened.pHandle);
    }

    IoCompletion Keep()
    {
        return [this](SIoResult result) { aResults.push_back(std::move(result)); };
    }

    std::shared_ptr<CFakeBus> pBus = std::make_shared<CFakeBus>();
    CUsbDriver driver;
    std::shared_ptr<CUsbDevice> pDevice;
    std::vector<SIoResult> aResults;
};

// The control codes.

#include "driver/UsbDevice.h"

#include <QtEndian>
#include <algorithm>

namespace
{

constexpr int kControlHeaderLength = 16;

template <class T>
T Field(const QByteArray& input, int iOffset)
{
    return qFromLittleEndian<T>(input.constData() + iOffset);
}

std::optional<SUrb> VendorClassUrb(const QByteArray& input)
{
    using enum UrbFunction;
    constexpr std::array kFunctions{VendorDevice, VendorInterface, VendorEndpoint, VendorOther,
                                    ClassDevice,  ClassInterface,  ClassEndpoint,  ClassOther};
    if (input.size() < kControlHeaderLength)
        return std::nullopt;
    const UrbFunction iFunction{Field<quint16>(input, 0)};
    if (std::ranges::find(kFunctions, iFunction) == kFunctions.end())
        return std::nullopt;
    return SUrb{.iFunction = iFunction,
                .iFlags = Field<quint32>(input, 4) & SUrb::kShortTransferOk,
                .iReservedBits = Field<quint8>(input, 8),
                .iRequest = Field<quint8>(input, 9),
                .iValue = Field<quint16>(input, 10),
                .iIndex = Field<quint16>(input, 12)};
}

std::optional<SUrb> VendorClassIn(const QByteArray& input, int iOutLength)
{
    std::optional<SUrb> urb = VendorClassUrb(input);
    if (urb)
    {
        urb->iFlags |= SUrb::kDirectionIn;
        urb->iLength = iOutLength;
    }
    return urb;
}

std::optional<SUrb> VendorClassOut(const QByteArray& input)
{
    std::optional<SUrb> urb = VendorClassUrb(input);
    if (urb)
    {
        urb->data = input.sliced(kControlHeaderLength);
        urb->iLength = urb->data.size();
    }
    return urb;
}

std::optional<SUrb> GetDescriptor(const QByteArray& input, int iOutLength)
{
    if (input.size() != 4)
        return std::nullopt;
    const bool bString = DescriptorType{Field<quint8>(input, 0)} == DescriptorType::String;
    return SUrb{.iFunction = UrbFunction::GetDescriptorFromDevice,
                .iFlags = SUrb::kDirectionIn,
                .iValue = qFromBigEndian<quint16>(input.constData()),
                .iIndex = bString ? Field<quint16>(input, 2) : quint16(0),
                .iLength = std::uint32_t(iOutLength)};
}

std::optional<SUrb> GetStatus(const QByteArray& input, int iOutLength)
{
    using enum UrbFunction;
    constexpr std::array kByRecipient{GetStatusFromDevice, GetStatusFromInterface, GetStatusFromEndpoint,
                                      GetStatusFromOther};
    if (input.size() != 4 || iOutLength != 2)
        return std::nullopt;
    return SUrb{.iFunction = kByRecipient[std::min<std::size_t>(Field<quint16>(input, 0), kByRecipient.size() - 1)],
                .iFlags = SUrb::kDirectionIn,
                .iIndex = Field<quint16>(input, 2),
                .iLength = 2};
}

} // namespace

SIoResult CUsbDevice::DispatchDeviceControl(const PipePtr& pPipe, ControlCode iCode, const QByteArray& input,
                                            int iOutLength)
{
    const CIoCount::CHold hold(m_ioCount);
    if (!IsDeviceUsable())
        return {IoStatus::DeletePending};
    if (const std::scoped_lock lock(m_mutex); pPipe && pPipe->bStale)
        return {IoStatus::InvalidHandle};

    const auto submit = [this](std::optional<SUrb> urb) {
        return urb ? SubmitUrbSync(std::move(*urb)) : SIoResult{IoStatus::InvalidParameter};
    };
    switch (iCode)
    {
    case ControlCode::GetConfigurationDescriptor: return GetConfigurationDescriptor(iOutLength);
    case ControlCode::ResetPort: return {ResetParentPort()};
    case ControlCode::ResetPipe: return {pPipe ? ResetPipe(pPipe->info) : IoStatus::InvalidParameter};
    case ControlCode::VendorClassIn: return submit(VendorClassIn(input, iOutLength));
    case ControlCode::VendorClassOut: return submit(VendorClassOut(input));
    case ControlCode::GetDescriptor: return submit(GetDescriptor(input, iOutLength));
    case ControlCode::GetStatus: return submit(GetStatus(input, iOutLength));
    case ControlCode::IsDeviceUsable:
        if (iOutLength == 4)
            return {IoStatus::Success, 4, QByteArray("\1\0\0\0", 4)};
        break;
    }
    return {IoStatus::InvalidParameter};
}

SIoResult CUsbDevice::GetConfigurationDescriptor(int iOutLength) const
{
    const std::scoped_lock lock(m_mutex);
    if (m_configurationDescriptor.isEmpty())
        return {IoStatus::DeviceDataError};
    if (iOutLength < m_configurationDescriptor.size())
        return {IoStatus::InvalidParameter};
    return {IoStatus::Success, m_configurationDescriptor.size(), m_configurationDescriptor};
}

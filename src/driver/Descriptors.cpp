#include "driver/Descriptors.h"

#include "driver/UsbBus.h"

#include <QtEndian>
#include <map>

namespace
{

constexpr int kHeaderLength = 9;
constexpr int kInterfaceLength = 9;
constexpr int kEndpointLength = 7;

std::uint8_t iByte(const QByteArray& bytes, qsizetype iAt)
{
    return static_cast<std::uint8_t>(bytes.at(iAt));
}

} // namespace

int iTotalLength(const QByteArray& configuration)
{
    return configuration.size() < 4 ? 0 : qFromLittleEndian<quint16>(configuration.constData() + 2);
}

std::uint8_t iConfigurationValue(const QByteArray& configuration)
{
    return configuration.size() < kHeaderLength ? 0 : iByte(configuration, 5);
}

std::vector<std::vector<SPipeInfo>> ParseInterfaces(const QByteArray& configuration)
{
    if (configuration.size() < kHeaderLength)
        return {};

    std::map<int, std::vector<SPipeInfo>> found;
    std::vector<SPipeInfo>* pPipes = nullptr;
    for (qsizetype iAt = 0; iAt + 2 <= configuration.size();)
    {
        const int iLength = iByte(configuration, iAt);
        if (iLength < 2 || iAt + iLength > configuration.size())
            break;
        const QByteArray item = configuration.sliced(iAt, iLength);
        iAt += iLength;

        const DescriptorType iType{iByte(item, 1)};
        if (iType == DescriptorType::Interface && iLength >= kInterfaceLength)
        {
            const auto [it, bFirstSetting] = found.try_emplace(iByte(item, 2));
            pPipes = bFirstSetting ? &it->second : nullptr;
        }
        else if (iType == DescriptorType::Endpoint && iLength >= kEndpointLength && pPipes)
        {
            pPipes->push_back({.iEndpoint = iByte(item, 2),
                               .iType = static_cast<std::uint8_t>(iByte(item, 3) & 0x3),
                               .iMaxPacketSize = qFromLittleEndian<quint16>(item.constData() + 4),
                               .iInterval = iByte(item, 6)});
        }
    }

    std::vector<std::vector<SPipeInfo>> aInterfaces;
    for (int i = 0; i < iByte(configuration, 4) && found.contains(i); ++i)
        aInterfaces.push_back(std::move(found[i]));
    return aInterfaces;
}

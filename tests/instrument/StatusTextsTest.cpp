#include "instrument/StatusTexts.h"

#include "libs/device/Conditions.h"
#include "libs/device/Models.h"
#include "support/Analyst.h"

#include <gtest/gtest.h>

using enum Model;

TEST(StatusTexts, TheValueIsShownInTheDataMode)
{
    const std::tuple<YMode, double, std::uint32_t, const char*> cases[] = {
        {YMode::Absorbance, 0.5, 0, "0.3010"},       {YMode::Absorbance, 0, 0, "10.0000"},
        {YMode::Absorbance, -0.01, 0, "*****"},      {YMode::Transmittance, -0.01, 0, "-1.0000"},
        {YMode::SampleEnergy, 0.5, 0, "50.0000"},    {YMode::Reflectance, 0.5, 0x800, "*****"},
        {YMode::Absorbance, 0.5, 0x400000, "*****"},
    };
    for (const auto& [eMode, dRatio, iBits, pText] : cases)
        EXPECT_EQ(ReadingTexts(Q6300, {.m_iStatusBits = iBits, .m_dRatio = dRatio}, {eMode}).sValue, pText);
    EXPECT_EQ(ReadingTexts(Q6300, {.m_dWavelength = 546.075}, {}).sWavelength, "546.08");
    EXPECT_EQ(ReadingTexts(Q6300, {.m_iStatusBits = 0x100000, .m_dWavelength = 500}, {}).sWavelength, "*****");
}

TEST(StatusTexts, TheTemperatureNeedsAThermostatAndARange)
{
    const std::tuple<Model, double, const char*> cases[] = {
        {Q6300, 17.95, "18.0"}, {Q6300, 99.9, "**.*"}, {Q6300, 0, ""},
        {Q8800, 17.95, "**.*"}, {Q8800, 18, "18.0"},   {Q8800, 0, "**.*"},
    };
    for (const auto& [iModel, dCelsius, pText] : cases)
    {
        const CInstrStatus status{.m_dTemperature = dCelsius, .m_iAccessory = Accessory::ThermostattedSixCell};
        EXPECT_EQ(ReadingTexts(iModel, status, {}).sTemperature, pText);
    }
    EXPECT_FALSE(bShowsTemperature(Q8800, {.m_dTemperature = 25, .m_iAccessory = Accessory::SixCell}));
}

TEST(StatusTexts, TheSameBitsMeanDifferentFaultsOnDifferentModels)
{
    const std::tuple<Model, std::uint32_t, std::uint32_t, const char*, const char*> cases[] = {
        {Q6300, 0x1, 0, "D2 Lamp!", ""},
        {Q2600, 0x7, 0, "Xe Lamp!", ""},
        {Q3800, 0x2, 0, "", ""},
        {Q8800, 0x10, 0, "Accessory Error!", ""},
        {Q6300, 0x20, 0, "", ""},
        {QH3550AD, 0x20, 0, "Hardware!", ""},
        {Q8800, 0x40, 0x20, "RAM(Main CPU) Error!", ""},
        {Q2600, 0, 0x1010000, "Capacitor Error!", ""},
        {Q2600, 0, 0x1048, "Positioner!", "Calibrate!"},
        {Q3500, 0x400, 0x1600, "Filter!", "Calibrate! Attenuate! Battery!"},
        {Q3800, 0xC400, 0, "Sample turret!", "MIP Error! Vacuum Error!"},
        {Q8800, 0xC000, 0x40400, "", "EEPROM(1)! EEPROM(4)!"},
        {QH3550, 0, 0x40600, "", "Power supply! EEPROM(Calibrate)! EEPROM(Lamp)!"},
    };
    for (const auto& [iModel, iStatusBits, iErrorBits, pHardware, pWarnings] : cases)
    {
        const CInstrStatus status{.m_iStatusBits = iStatusBits, .m_iErrorBits = iErrorBits};
        EXPECT_EQ(sHardwareMessage(iModel, status), pHardware);
        EXPECT_EQ(StatusWarnings(iModel, status).join(' '), pWarnings);
    }
}

TEST(StatusTexts, WhichKeysAskForAStart)
{
    EXPECT_TRUE(bAsksToStart(Q8800, {.m_iStatusBits = 0x2000}, false));
    EXPECT_FALSE(bAsksToStart(Q8800, {.m_iStatusBits = 0x4000}, false));
    EXPECT_TRUE(bAsksToStart(Q8800, {.m_iStatusBits = 0x8000}, true));
    EXPECT_FALSE(bAsksToStart(QH3550, {.m_iStatusBits = 0x2000}, true));
    EXPECT_FALSE(bAsksToStart(Q3800, {.m_iStatusBits = 0x4000}, true));
}

TEST(StatusTexts, TheDetectorZeroBelongsToTheBaselineOfTheLaterModels)
{
    // Bit 0x10000 spoils the baseline of code 13 and of code 12 from revision 3 on; bit 0x200 that of every model.
    const auto iAdded = static_cast<Model>(static_cast<int>(iHighestModelCode()) + 1);
    const CAddedModel added({.iModel = iAdded, .sName = "Q-1500 Spectrophotometer", .iPbsZeroRevision = 2});
    const std::tuple<Model, int, bool> cases[] = {
        {QH3550, 3, false}, {QH3550, 2, true}, {QH3550AD, 0, false}, {QH3550AD, -1, false},
        {Q3500, 3, true},   {Q6901, 3, true},  {iAdded, 2, false},   {iAdded, 1, true},
    };
    for (const auto& [iModel, iRevision, bValid] : cases)
    {
        CUVInstrParameters params(iModel);
        params.m_iRevision = iRevision;
        EXPECT_EQ(bIsBaselineValid(params, {.m_iStatusBits = 0x10000}), bValid)
            << static_cast<int>(iModel) << " " << iRevision;
        EXPECT_EQ(params.bHas(Setting::PbsZero), !bValid) << static_cast<int>(iModel) << " " << iRevision;
        EXPECT_FALSE(bIsBaselineValid(params, {.m_iStatusBits = 0x200}));
    }
}

TEST(StatusTexts, PressuresHaveAThreeDigitExponent)
{
    EXPECT_EQ(sPressureText(0.0025), "2.5e-003");
    EXPECT_EQ(sPressureText(99999.9), "1.0e+005");
    EXPECT_EQ(sPressureText(100000), "*****");
}

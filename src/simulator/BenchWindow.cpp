#include "simulator/BenchWindow.h"

#include "framework/Numbers.h"

#include <QVBoxLayout>

namespace
{

constexpr std::chrono::milliseconds kRefreshPeriod{250};
constexpr double kLargestAmount = 10000;

} // namespace

CBenchWindow::CBenchWindow(CSimulator& simulator)
    : m_simulator(simulator), m_pForm(new CForm(this)), m_sample(simulator.Sample()), m_status(simulator.Status())
{
    const SBenchSetup& setup = simulator.Setup();
    setWindowTitle("Simulated Bench");
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pForm);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    CForm& instrument = m_pForm->Group(ModelInfo(setup.iModel).sName);
    instrument.Value("Display:", [this] { return sDisplay(); });
    instrument.Value("State:", [this] {
        return QStringList{"Ready", "Initializing", "Moving", "Correcting", "Measuring", "Sipping"}.value(
            static_cast<int>(m_status.m_iState));
    });
    if (m_status.m_iCell >= 0)
        instrument.Value("Cell:", [this] { return m_status.m_iCell == 0 ? "A" : QString::number(m_status.m_iCell); });
    instrument.Check("&Cable plugged in", m_bPlugged).OnChange([this] {
        m_bPlugged ? m_simulator.vPlugIn() : m_simulator.vPullCable();
    });
    CForm& keys = instrument.Inline();
    keys.Button("Start &Key", [this] { m_simulator.vPressStartKey(); });
    if (iSamplingDeviceOf(setup.iAccessory) == SamplingDevice::Sipper)
        keys.Button("Sipper &Lever", [this] { m_simulator.vPressSipperLever(); });

    QStringList aNames;
    for (const SSampleKind& kind : SampleKinds())
        aNames += kind.pName;
    CForm& beam = m_pForm->Group("In the beam");
    beam.Choice("&Sample:", m_sample.iKind, aNames).OnChange([this] {
        m_sample = m_sample.iKind;
        vInsert();
        m_pForm->vLoad();
    });
    beam.Ranged("&Amount:", m_sample.dAmount, 0.0, kLargestAmount)
        .Label([this] { return QString(Kind().pAmountName ? Kind().pAmountName : "Amount") + ':'; })
        .Unit([this] { return QString(Kind().pUnit); })
        .EnabledIf([this] { return Kind().pAmountName != nullptr; })
        .OnChange([this] { vInsert(); });
    beam.Ranged("Reference &filter:", m_dReferenceAbsorbance, 0.0, 4.0).Unit("Abs").OnChange([this] {
        m_simulator.vAttenuateReference(m_dReferenceAbsorbance);
    });
    m_pForm->vLoad();

    connect(&m_timer, &QTimer::timeout, this, &CBenchWindow::vFollowBench);
    m_timer.start(kRefreshPeriod);
}

// The positioner and the autosampler change the sample too.
void CBenchWindow::vFollowBench()
{
    m_status = m_simulator.Status();
    const SSample sample = m_simulator.Sample();
    if (std::exchange(m_sample, sample) != sample)
        m_pForm->vLoad();
    else
        m_pForm->vRefresh();
}

void CBenchWindow::vInsert()
{
    m_simulator.vInsert(m_sample);
}

const SSampleKind& CBenchWindow::Kind() const
{
    return SampleKinds()[static_cast<std::size_t>(m_sample.iKind)];
}

QString CBenchWindow::sDisplay() const
{
    return QString("%1 nm   %2 %T").arg(sFixed(m_status.m_dWavelength, 1), sFixed(100 * m_status.m_dRatio, 2));
}

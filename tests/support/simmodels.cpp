/*
 * Lists every simulated unit with its loader and the settings that move it away from a reset page.
 * The loaders are lambdas that capture their model arguments and build the unit only when called.
 * loadUnlikeReset runs a loader, then writes both settings lists on top. loadOf looks a loader up
 * by name in the same table.
 */
#include "simmodels.h"

#include "sim_cs.h"
#include "sim_env.h"
#include "sim_gas.h"
#include "sim_gs.h"
#include "sim_mzr.h"
#include "sim_pm.h"
#include "sim_ts.h"
#include "sim_zq10.h"
#include "sim_zq20.h"
#include "sim_zq58.h"
#include "sim_zqtc.h"

#include <QString>

namespace SimModels {

QList<Model> all()
{
    using E = SimEnv::Model;
    // Each helper returns a loader rather than loading, so building the table creates no
    // simulator; the work happens when a test calls the Load.
    auto env = [](E m, int fw) { return [m, fw](SimDevice& d) { SimEnv::load(d, m, fw); }; };
    auto tc = [](int model, int fw) { return [model, fw](SimDevice& d) { SimZqTc::load(d, model, fw); }; };
    // The new unit is not kept here; it only gets the device's address.
    auto zq20 = [](int model) { return [model](SimDevice& d) { new SimZq20Unit(&d, model, 16); }; };
    auto gas = [](const char* model) {
        return [model](SimDevice& d) { new SimZqGasUnit(&d, QString::fromLatin1(model), 60); };
    };
    auto gs = [](int model, int fw) { return [model, fw](SimDevice& d) { new SimGasUnit(&d, model, fw); }; };
    // Set on top of a unit: every page forces Celsius after a good read, so
    // a unit in Fahrenheit differs from it; the rest differs from what each
    // page shows with nothing read (0, the lowest entry, the first radio).
    using L = QList<SimSetting>;
    // The base set: most lists below start from it and add their own keys with +.
    const L f{{"UNIT", "F"}};
    const L tc1 = f + L{{"ATCCH1LO", "10.00"}};
    // tc2 extends tc1, so a model given tc2 also gets UNIT F and ATCCH1LO.
    const L tc2 = tc1 + L{{"ATCCH2CLO", "-49.50"}, {"ATCCH2CHI", "401.00"}};
    const L co2 = f + L{{"ATCOFF1", "5.00"}, {"ATCOFF2", "-0.50"}, {"ATCSPAN", "1000"}};
    const L inputs{{"ATSINM", "1"}, {"ATC1EMO", "3"}, {"ATCCH1CLO", "5.00"}, {"ATCCH1CHI", "19.00"}};
    const L twoInputs{{"ATETGMO", "1"}, {"ATC2EMO", "4"}, {"ATCCH2CLO", "6.00"}, {"ATCCH2CHI", "18.00"}};
    const L voltage{{"ATETGMO", "1"},      {"ATC1EMO", "3"},      {"ATC2EMO", "4"},       {"ATCCH1CLO", "10.00"},
                    {"ATCCH1CHI", "990.00"}, {"ATCCH2CLO", "20.00"}, {"ATCCH2CHI", "980.00"}};
    const L master{{"ATCISMST", "1"}, {"ATCMODSW", "1"}, {"ATCMODID", "55"}, {"ATCMODCH", "2"},
                   {"ATCRLYDLY", "3"}, {"ATCMSTID", "5"}, {"ATCRLYNO", "2"}};
    // Concatenation keeps every entry, so a key in two parts appears twice; setSetting in
    // loadUnlikeReset applies them in order.
    const L ts = f + master
                 + L{{"ATCOFF1", "0.25"},  {"ATCOFF4", "-0.75"}, {"ATCCH1LO", "10.00"}, {"ATCCH1CLO", "0.50"},
                     {"ATCCH3LO", "5.00"}, {"ATCCH3CLO", "1.00"}, {"ATCCTS3", "2"}};
    // Every current input 0~20mA with its own range and corrections.
    const L cs = master
                 + L{{"ATCEXTM", "1700000000"}, {"ATCMODTO", "1"},
                     {"ATSINM1", "1"},  {"ATCOFF1", "0.50"}, {"ATCCH1LO", "10.00"}, {"ATCCH1CLO", "5.00"},
                     {"ATCCH1CHI", "19.00"}, {"ATCCH1M", "2.00"},
                     {"ATSINM2", "1"},  {"ATCOFF2", "0.75"}, {"ATCCH2LO", "20.00"}, {"ATCCH2CLO", "6.00"},
                     {"ATCCH2CHI", "18.00"}, {"ATCCH2M", "3.00"},
                     {"ATSINM3", "1"},  {"ATCOFF3", "1.50"}, {"ATCCH3LO", "30.00"}, {"ATCCH3CLO", "7.00"},
                     {"ATCCH3CHI", "17.00"}, {"ATCCH3M", "4.00"},
                     {"ATSINM4", "1"},  {"ATCOFF4", "2.50"}, {"ATCCH4LO", "40.00"}, {"ATCCH4CLO", "8.00"},
                     {"ATCCH4CHI", "16.00"}, {"ATCCH4M", "5.00"}};
    const L gs2 = master
                  + L{{"ATCTCMP1", "1"}, {"ATCMODE2", "1"}, {"ATCOFFG1", "0.75"}, {"ATCOFFT2", "0.25"},
                      {"ATCMODCH", "1"}};
    // Each entry: name, model code, loader, unlike-reset settings, beyond-widget values. Codes may
    // repeat (51, 54, 59); names are what tell the entries apart.
    return {
        {"ZQ10", 10, [](SimDevice& d) { SimZq10::load(d, 15); }, f},
        {"ZQ11", 11, tc(11, 30), tc2},
        {"ZQ12", 12, tc(12, 25), tc2 + L{{"ATCCTS2", "3"}}},
        {"ZQ13", 13, tc(13, 20), tc1},
        {"ZQ20A", 21, zq20(21), inputs + twoInputs},
        {"ZQ20B", 22, zq20(22), inputs},
        {"ZQ20C", 23, zq20(23), voltage},
        {"ZQ30", 30, tc(30, 20), tc1},
        {"ZQ40", 40, tc(40, 20), tc2},
        {"ZQ50", 50, env(E::Zq50, 38), f + L{{"ATCMODE", "1"}, {"ATCVOCU", "1"}, {"ATCCU", "0"}, {"ATCOFF2", "-0.50"}},
         {{"ATCOFF1", "2000000"}}},
        {"ZQ51", 51, env(E::Zq51, 22), co2, {{"ATCUSED", "4000000000"}}},
        {"ZQ52 CO2", 51, env(E::Zq52Co2, 21), co2},
        {"ZQ52", 52, env(E::Zq52, 14), f + L{{"ATCMODE", "3"}}},
        {"ZQ53", 53, gas("ZQ53")},
        {"ZQ54-NO-1000", 54, gas("ZQ54-NO-1000"), {}, {{"ATCUSED", "4000000000"}}},
        {"ZQ54-O2", 54, gas("ZQ54-O2")},
        {"ZQ54-H2-4", 54, gas("ZQ54-H2-4")},
        {"ZQ58", 58, [](SimDevice& d) { new SimZq58(&d, 10); }, {{"ATCOFF3", "0.75"}}},
        {"ZQ59 T", 59, env(E::Zq59T, 25), co2},
        {"ZQ59 N", 59, env(E::Zq59N, 25), co2},
        {"ZQ60", 60, env(E::Zq60, 1), f + L{{"ATCMODE", "1"}, {"ATCVOCU", "1"}}},
        {"ZO320-WVE", 300, [](SimDevice& d) { SimWve::load(d, 21); }, f},
        {"ZO320-MZR", 302, [](SimDevice& d) { new SimMzr(&d, 12); }, {{"ATCOFF3", "0.75"}},
         {{"ATCAPPEUI", "0011223344556677AB"}}},
        {"DU400-TS", 401, [](SimDevice& d) { SimTs::load(d, 38); }, ts},
        {"DU400-CS", 402, [](SimDevice& d) { new SimCsUnit(&d, 47); }, cs},
        {"DU400-PM", 403, [](SimDevice& d) { SimPm::load(d, 30); }, master + L{{"ATCMODE", "1"}}},
        {"DU400-GS", 404, gs(404, 40), gs2,
         {{"ATCCSP1", "2000000.5,0.52341,12.5,480.25,24.5"}, {"ATCUSED2", "4000000000"}}},
        {"DU400-GS(P)", 405, gs(405, 10), {{"ATCTCMP1", "1"}, {"ATCOFFG1", "0.75"}}},
    };
}

void loadUnlikeReset(const Model& model, SimDevice& device)
{
    // The loader runs first, so the listed settings override whatever it set.
    model.load(device);
    // beyondWidgets is applied after unlikeReset, so a key in both ends with the beyondWidgets
    // value.
    for (const QList<SimSetting>& list : {model.unlikeReset, model.beyondWidgets}) {
        for (const SimSetting& s : list)
            device.setSetting(QLatin1String(s.key), QLatin1String(s.value));
    }
}

Load loadOf(const QString& name)
{
    // Rebuilds the whole table on each call; the first entry with exactly that name wins.
    for (const Model& m : all()) {
        if (name == QLatin1String(m.name))
            return m.load;
    }
    // An empty Load: the caller must test it before calling.
    return nullptr;
}

} // namespace SimModels

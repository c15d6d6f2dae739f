#include "globals/Sample_Module.h"

#include "files/NewRejModule.h"
#include "model/Declaration_Module_Shell.h"
#include "resources/ResourceFiles.h"
#include "resources/ResourceLayouts.h"
#include "model/ModuleState.h"

namespace layout = carvelle::resource_layout;

namespace Sample_Module {

std::shared_ptr<const SampleClass> SAMPLES;

const SampleClass& Samples() {
  static const SampleClass empty;
  return SAMPLES ? *SAMPLES : empty;
}

void LoadSamples() {
  auto table = std::make_shared<SampleClass>();
  const QByteArray stored = NewRejModule::Load_PREFER(Declaration_Module::Data_Sample_File());
  if (stored.size() < layout::kSampleListMinimumSize || !table->LoadSampleData(stored)) {
    // The built-in list is checked when it is loaded; a bad one leaves the
    // table empty and every lookup answers empty text.
    (void)table->LoadSampleData(zizirar_i_smp());
  }
  SAMPLES = std::move(table);
}

void Reset() { SAMPLES.reset(); }

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Sample_Module

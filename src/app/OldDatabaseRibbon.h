#pragma once

namespace vesk::OldDatabaseRibbon {

// While another database file is connected, the ribbon offers Open, Export Report and Data
// Conversion alone, and only its tabs "&Survey Report" and "&Utility" stay in use.
bool keepsCommand(int id);
bool keepsTab(int position);

} // namespace vesk::OldDatabaseRibbon

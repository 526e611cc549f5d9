#include "storage/StorageLibrary.h"

#include "storage/SecurityStageData.h"

void StorageLibrary::Register() { SecurityStageData::Install(); }

turnova_core_test(trm_format_test TrmFormatTest.cpp TrmFixture.cpp)
turnova_core_test(trm_round_trip_test TrmRoundTripTest.cpp TrmFixture.cpp)
turnova_core_test(trm_files_test TrmFilesTest.cpp TrmFixture.cpp)
turnova_core_test(config_test ConfigTest.cpp)
turnova_core_test(atomic_write_test AtomicWriteTest.cpp TrmFixture.cpp)
turnova_core_test(autosave_test AutosaveTest.cpp TrmFixture.cpp)
# Counts every allocation of its program, so it has one of its own.
turnova_core_test(trm_memory_test TrmMemoryTest.cpp)
turnova_core_test(file_paths_test FilePathsTest.cpp TrmFixture.cpp)

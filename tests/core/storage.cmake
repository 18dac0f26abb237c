turnova_core_test(trm_format_test TrmFormatTest.cpp TrmFixture.cpp)
turnova_core_test(trm_round_trip_test TrmRoundTripTest.cpp TrmFixture.cpp)
turnova_core_test(trm_files_test TrmFilesTest.cpp TrmFixture.cpp)
turnova_core_test(config_test ConfigTest.cpp)

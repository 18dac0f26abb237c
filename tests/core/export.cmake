turnova_core_test(csv_exports_test CsvExportsTest.cpp)
turnova_core_test(finals_test FinalsTest.cpp TrmFixture.cpp)

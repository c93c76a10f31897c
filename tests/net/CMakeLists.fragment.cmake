# The UDP relay that puts a bad link between two game processes on loopback,
# for the network tests and benchmarks, and the test of the relay itself.
# Included from tests/CMakeLists.txt.
add_executable(udp_relay ${CMAKE_CURRENT_LIST_DIR}/udp_relay.cpp)
target_compile_features(udp_relay PRIVATE cxx_std_20)
set_target_properties(udp_relay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)

add_test(NAME net.relay_self_test
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/relay_self_test.sh $<TARGET_FILE:udp_relay>)
set_tests_properties(net.relay_self_test PROPERTIES LABELS net TIMEOUT 60)

# Two simulators at every delay and loss through the relay, junk, a kill,
# refusals; minutes of real time, so it starts first and runs beside the rest.
add_test(NAME net.matches
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/net_matches.sh $<TARGET_FILE:grallow-sim> $<TARGET_FILE:udp_relay>
  WORKING_DIRECTORY ${GRALLOW_RUN_DIR})
set_tests_properties(net.matches PROPERTIES LABELS net TIMEOUT 600 COST 10000)

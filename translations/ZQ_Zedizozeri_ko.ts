<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AccessPassword</name>
    <message>
        <source>The password must have 1 to %1 characters.</source>
        <translation>비밀번호는 1~%1자여야 합니다.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>No access password is set.
Set one with the program zedizozeri-set-password, then try again.</source>
        <translation>접근 비밀번호가 설정되어 있지 않습니다.
zedizozeri-set-password 프로그램으로 설정한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>AutoCalibration</name>
    <message>
        <source>change auto calibration mode </source>
        <translation>자동 교정 모드 변경: </translation>
    </message>
    <message>
        <source>success! apply the device&apos;s auto calibration slop range mode during 10min.</source>
        <translation>성공! 장치에 자동 교정 기울기 범위 모드(10분간 동작)를 적용했습니다.</translation>
    </message>
    <message>
        <source>fail! apply the device&apos;s auto calibration slop range mode during 10min.</source>
        <translation>실패! 장치에 자동 교정 기울기 범위 모드(10분간 동작)를 적용하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrateApply</name>
    <message>
        <source>AdjustValues</source>
        <translation>값 보정</translation>
    </message>
    <message>
        <source>Please apply CRM</source>
        <translation>입력 단자에 CRM 기준값</translation>
    </message>
    <message>
        <source>on input.</source>
        <translation>을(를) 인가하십시오.</translation>
    </message>
    <message>
        <source>No new value from the device yet: wait for its next value, then press READ again.</source>
        <translation>장치의 새 값이 아직 없습니다: 다음 값을 기다린 후 READ를 다시 누르십시오.</translation>
    </message>
    <message>
        <source>No new value from the device yet: a measurement was asked for; its value is taken as it comes.</source>
        <translation>장치의 새 값이 아직 없습니다: 측정을 요청했으며, 값이 오는 대로 가져옵니다.</translation>
    </message>
    <message>
        <source>No new value from the device yet, and another command is still on its way: press READ again once it has ended.</source>
        <translation>장치의 새 값이 아직 없고 다른 명령이 아직 처리 중입니다: 그 명령이 끝난 후 READ를 다시 누르십시오.</translation>
    </message>
    <message>
        <source>Actual Reading Value : </source>
        <translation>실제 측정값 : </translation>
    </message>
    <message>
        <source>Error(Difference) : </source>
        <translation>오차(차이) : </translation>
    </message>
    <message>
        <source>  READ  </source>
        <translation>  읽기  </translation>
    </message>
    <message>
        <source>Current +/- Correction Value in Device : </source>
        <translation>장치의 현재 +/- 보정값 : </translation>
    </message>
    <message>
        <source>*CRM : Certified Reference Material</source>
        <translation>*CRM : 인증표준물질</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>No value for this channel came from the device in time: check the input, then press READ again.</source>
        <translation>이 채널의 값이 제시간에 장치에서 오지 않았습니다: 입력을 확인한 후 READ를 다시 누르십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrateScaler</name>
    <message>
        <source>Scaler</source>
        <translation>환산 설정</translation>
    </message>
    <message>
        <source>Please enter the scale value</source>
        <translation>환산값을 입력하십시오</translation>
    </message>
    <message>
        <source>4mA</source>
        <translation>4mA</translation>
    </message>
    <message>
        <source> means the value : </source>
        <translation> 에 해당하는 값 : </translation>
    </message>
    <message>
        <source>--&gt;</source>
        <translation>--&gt;</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>20mA</source>
        <translation>20mA</translation>
    </message>
    <message>
        <source>means the value : </source>
        <translation>에 해당하는 값 : </translation>
    </message>
    <message>
        <source>The output value multiplied by</source>
        <translation>출력값에 곱하는 배율</translation>
    </message>
    <message>
        <source>.  </source>
        <translation>.  </translation>
    </message>
</context>
<context>
    <name>CalibrateSlop</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation>알고 있는 교정 파라미터를 입력하십시오.
정보가 없으면 이 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>nA/ppm</source>
        <translation>nA/ppm</translation>
    </message>
    <message>
        <source>The sensitivity must not be 0.</source>
        <translation>감도는 0이 아니어야 합니다.</translation>
    </message>
</context>
<context>
    <name>CalibrateSpan</name>
    <message>
        <source>Mannual Span Values</source>
        <translation>수동 스팬값</translation>
    </message>
    <message>
        <source>please enter the calibration parameters you know.
if you have no information, please close this window.</source>
        <translation>알고 있는 교정 파라미터를 입력하십시오.
정보가 없으면 이 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>영점</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>span</source>
        <translation>스팬</translation>
    </message>
    <message>
        <source>Calibration gas ppm</source>
        <translation>교정 가스 ppm</translation>
    </message>
</context>
<context>
    <name>CalibrateTempRange</name>
    <message>
        <source>AdjustTempRange</source>
        <translation>온도 범위 조정</translation>
    </message>
    <message>
        <source>Enter the sensor range to measure</source>
        <translation>측정할 센서 범위를 입력하십시오</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Once you begin this process,
the previous correction values will be removed</source>
        <translation>이 작업을 시작하면
이전 보정값이 삭제됩니다</translation>
    </message>
</context>
<context>
    <name>CalibrationDateBlock</name>
    <message>
        <source>Last Calibration Time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Do you want to change the update time?</source>
        <translation>마지막 교정 일시를 현재 시각으로 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>The password is wrong.</source>
        <translation>비밀번호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>[Channel %1]Last Calibration Time</source>
        <translation>[채널 %1] 마지막 교정 일시</translation>
    </message>
    <message>
        <source>the last calibration time was not changed: the device was busy.</source>
        <translation>장치가 사용 중이어서 마지막 교정 일시를 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The last calibration time was not changed, as the device was busy. Try again when the page is idle.</source>
        <translation>장치가 사용 중이어서 마지막 교정 일시를 변경하지 않았습니다. 진행 중인 작업이 끝난 뒤 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CalibrationInputs</name>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>A calibration point has no reading: press READ on every point first.</source>
        <translation>측정값이 없는 교정점이 있습니다. 먼저 모든 교정점에서 [읽기]를 누르십시오.</translation>
    </message>
    <message>
        <source>Two calibration points have the same reading: they must be two different numbers.</source>
        <translation>두 교정점의 측정값이 같습니다. 서로 다른 값이어야 합니다.</translation>
    </message>
    <message>
        <source>The minimum of the range must be below its maximum.</source>
        <translation>범위의 최솟값은 최댓값보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>The two scaled values must differ and the factor must not be 0.</source>
        <translation>두 환산값은 서로 달라야 하며 배율은 0이 아니어야 합니다.</translation>
    </message>
    <message>
        <source>The calibration gas concentration must be greater than 0 ppm.</source>
        <translation>교정 가스 농도는 0 ppm보다 커야 합니다.</translation>
    </message>
    <message>
        <source>The span must differ from the zero.</source>
        <translation>스팬값은 영점값과 달라야 합니다.</translation>
    </message>
</context>
<context>
    <name>Co2Page</name>
    <message>
        <source>change the sensor unit to </source>
        <translation>센서 단위 변경: </translation>
    </message>
</context>
<context>
    <name>CommandEngine</name>
    <message>
        <source>get the device&apos;s information...</source>
        <translation>장치 정보를 읽는 중...</translation>
    </message>
    <message>
        <source>success! refresh calibration settings.</source>
        <translation>성공! 교정 설정을 읽었습니다.</translation>
    </message>
    <message>
        <source>error! refresh calibration settings.</source>
        <translation>오류! 교정 설정을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>success! apply calibration settings.</source>
        <translation>성공! 교정 설정을 적용했습니다.</translation>
    </message>
    <message>
        <source>error! apply calibration settings.</source>
        <translation>오류! 교정 설정을 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! write command.</source>
        <translation>오류! 명령을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply calibration settings...</source>
        <translation>오류! 교정 설정을 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! refresh calibration settings...</source>
        <translation>오류! 교정 설정을 읽지 못했습니다...</translation>
    </message>
    <message>
        <source>error! write command...</source>
        <translation>오류! 명령을 보내지 못했습니다...</translation>
    </message>
    <message>
        <source>another command is still on its way; this one was not sent.</source>
        <translation>다른 명령이 아직 처리 중이어서 이 명령은 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>a command is on its way: the read follows its answer.</source>
        <translation>명령이 아직 처리 중입니다: 그 응답을 받은 후 설정을 읽습니다.</translation>
    </message>
    <message>
        <source>success! the channel&apos;s earlier values are given back.</source>
        <translation>성공! 채널의 이전 설정값을 되돌려 놓았습니다.</translation>
    </message>
    <message>
        <source>%1 (serial %2)</source>
        <translation>%1 (시리얼 %2)</translation>
    </message>
    <message>
        <source>%1, channel %2: %3 were not given back. The device may still hold the wizard&apos;s neutral values (%4). Before the wizard the channel held %5: set them again by hand.</source>
        <translation>%1, 채널 %2: %3을(를) 되돌려 놓지 못했습니다. 장치에 교정용 중립값(%4)이 아직 남아 있을 수 있습니다. 교정을 시작하기 전 채널의 값은 %5입니다: 직접 다시 설정하십시오.</translation>
    </message>
    <message>
        <source>%1, channel %2: %3 were not given back. The device keeps what the Apply wrote (%4) and may still hold the wizard&apos;s neutral values (%5). Set by hand what the channel held before the wizard (%6) and what the Apply wrote (%4).</source>
        <translation>%1, 채널 %2: %3을(를) 되돌려 놓지 못했습니다. 장치는 적용으로 기록한 값(%4)을 유지하며, 교정용 중립값(%5)이 아직 남아 있을 수 있습니다. 교정을 시작하기 전 채널의 값(%6)과 적용으로 기록한 값(%4)을 직접 설정하십시오.</translation>
    </message>
    <message>
        <source>%1, channel %2: %3 were not given back. The device may still hold the wizard&apos;s neutral values (%5). Set by hand what the channel held before the wizard (%6) and what the Apply wrote (%4).</source>
        <translation>%1, 채널 %2: %3을(를) 되돌려 놓지 못했습니다. 장치에 교정용 중립값(%5)이 아직 남아 있을 수 있습니다. 교정을 시작하기 전 채널의 값(%6)과 적용으로 기록한 값(%4)을 직접 설정하십시오.</translation>
    </message>
    <message>
        <source>The device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Channel %1&apos;s Apply was not completed: the channel is given back the values it had before the wizard.</source>
        <translation>채널 %1의 적용(Apply)이 완료되지 않았습니다: 채널에 교정을 시작하기 전의 값을 되돌려 놓습니다.</translation>
    </message>
</context>
<context>
    <name>CsCalibrator</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation>RS485 - MODBUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation>MODBUS 모드</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>슬레이브</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation>MODBUS 통신 속도</translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation>MODBUS 타임아웃</translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation>32비트 Float 바이트 스왑</translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation>MODBUS 바이트 스왑</translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation>바이트 스왑</translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation>MODBUS 슬레이브 ID</translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation>임계값 비교 채널</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation>릴레이 슬레이브 ID</translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation>릴레이 번호</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>환산</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation>측정 범위 (최소/최대)</translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation>오차 보정 (영점/스팬)</translation>
    </message>
    <message>
        <source>Scaled Value (Min/Max)</source>
        <translation>환산값 (최소/최대)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
</context>
<context>
    <name>DeviceText</name>
    <message>
        <source>Use exactly %1 characters of plain ASCII (letters, digits and signs), without blanks or commas.</source>
        <translation>공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 정확히 %1자 입력하십시오.</translation>
    </message>
    <message>
        <source>Use at most %1 characters of plain ASCII (letters, digits and signs), without blanks or commas.</source>
        <translation>공백과 쉼표 없이 일반 ASCII 문자(영문자, 숫자, 기호)를 최대 %1자까지 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>FactoryReset</name>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>Your work will be erased. Would you like to continue?</source>
        <translation>장치 설정이 공장 출하 상태로 초기화됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>the Factory Reset is completed.</source>
        <translation>공장 초기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>factory reset failed...!</source>
        <translation>공장 초기화에 실패했습니다...!</translation>
    </message>
</context>
<context>
    <name>GasCalibration</name>
    <message>
        <source>The span gas concentration must be greater than 0 ppm.</source>
        <translation>스팬 가스 농도는 0 ppm보다 커야 합니다.</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Please specify the sensor type.</source>
        <translation>센서 종류를 선택하십시오.</translation>
    </message>
    <message>
        <source>Do you want to change the parameters?</source>
        <translation>파라미터를 변경하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>GasChannels</name>
    <message>
        <source>change the sensor to the digital filter mode </source>
        <translation>센서 디지털 필터 모드 변경: </translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation>센서 온도 보상 모드 변경: </translation>
    </message>
    <message>
        <source>The sensor name cannot be sent.</source>
        <translation>센서 이름을 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the celsius mode...</source>
        <translation>장치의 온도 단위를 섭씨(°C)로 설정하는 중...</translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>장치의 온도 단위를 화씨(°F)로 설정하는 중...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode.</source>
        <translation>오류! 장치의 온도 단위를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode...</source>
        <translation>오류! 장치의 온도 단위를 설정하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>오류! 장치의 온도 단위를 섭씨(°C)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>오류! 장치의 온도 단위를 화씨(°F)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode...</source>
        <translation>오류! 장치의 온도 단위를 섭씨(°C)로 설정하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>오류! 장치의 온도 단위를 화씨(°F)로 설정하지 못했습니다...</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>성공! 장치의 온도 단위를 섭씨(°C)로 설정했습니다.</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>성공! 장치의 온도 단위를 화씨(°F)로 설정했습니다.</translation>
    </message>
    <message>
        <source>FAIL! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>실패! 장치의 온도 단위를 섭씨(°C)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>FAIL! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>실패! 장치의 온도 단위를 화씨(°F)로 설정하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>GsCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation>RS485 - MODBUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation>MODBUS 모드</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>슬레이브</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation>MODBUS 통신 속도</translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation>MODBUS 타임아웃</translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation>MODBUS 바이트 스왑</translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation>32비트 Float 바이트 스왑</translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation>바이트 스왑</translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation>MODBUS 슬레이브 ID</translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation>임계값 비교 채널</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation>릴레이 슬레이브 ID</translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation>릴레이 번호</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation>ppm 오프셋</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation>스팬 교정</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>Sensor name</source>
        <translation>센서 이름</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation>영점 드리프트 조정</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
</context>
<context>
    <name>GspCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>Input On</source>
        <translation>흡입 켜기</translation>
    </message>
    <message>
        <source>Input Off</source>
        <translation>흡입 끄기</translation>
    </message>
    <message>
        <source>Clean On</source>
        <translation>세정 켜기</translation>
    </message>
    <message>
        <source>Clean Off</source>
        <translation>세정 끄기</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation>MODBUS 통신 속도</translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation>MODBUS 타임아웃</translation>
    </message>
    <message>
        <source>Holding Input Pump</source>
        <translation>흡입 펌프 유지 시간</translation>
    </message>
    <message>
        <source>Holding Clean Pump</source>
        <translation>세정 펌프 유지 시간</translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source>Sensing Interval</source>
        <translation>측정 주기</translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation>릴레이 슬레이브 ID</translation>
    </message>
    <message>
        <source>Input Relay NO</source>
        <translation>흡입 릴레이 번호</translation>
    </message>
    <message>
        <source>Clean Relay NO</source>
        <translation>세정 릴레이 번호</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation>ppm 오프셋</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation>스팬 교정</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>Sensor name</source>
        <translation>센서 이름</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation>영점 드리프트 조정</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>The device reports this time; it cannot be changed from here.</source>
        <translation>장치가 알려 주는 시간이며 여기서는 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>DA Ridoziroru Log Window</source>
        <translation>DA Ridoziroru 로그 창</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>passwod</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Save Log File</source>
        <translation>로그 파일 저장</translation>
    </message>
    <message>
        <source>log Files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>save log file Error!</source>
        <translation>로그 파일 저장 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t Open File</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>LoraIdentifiers</name>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
</context>
<context>
    <name>LoraWveCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>LORA On/Off</source>
        <translation>LoRa 켜기/끄기</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>LORA BAND</source>
        <translation>LoRa 주파수 대역</translation>
    </message>
    <message>
        <source>LORA ADR</source>
        <translation>LoRa ADR</translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation>32비트 Float 바이트 스왑</translation>
    </message>
    <message>
        <source>LORA LBT</source>
        <translation>LoRa LBT</translation>
    </message>
    <message>
        <source>LORA TX POWER</source>
        <translation>LoRa 송신 출력</translation>
    </message>
    <message>
        <source>LORA Retrans</source>
        <translation>LoRa 재전송</translation>
    </message>
    <message>
        <source>LORA Port</source>
        <translation>LoRa 포트</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>전송 주기</translation>
    </message>
    <message>
        <source>DEVEUI</source>
        <translation>DEVEUI</translation>
    </message>
    <message>
        <source>APPEUI</source>
        <translation>APPEUI</translation>
    </message>
    <message>
        <source>APPKEY</source>
        <translation>APPKEY</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>LORA Confirm</source>
        <translation>LoRa 수신 확인</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Local DateTime</source>
        <translation>현지 일시</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>습도</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>DA Ridoziroru</source>
        <translation>DA Ridoziroru</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Command Delay</source>
        <translation>명령 지연</translation>
    </message>
    <message>
        <source>ZQ Device</source>
        <translation>ZQ 장치</translation>
    </message>
    <message>
        <source>Log Window</source>
        <translation>로그 창</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>50ms</source>
        <translation>50ms</translation>
    </message>
    <message>
        <source>100ms</source>
        <translation>100ms</translation>
    </message>
    <message>
        <source>300ms</source>
        <translation>300ms</translation>
    </message>
    <message>
        <source>500ms</source>
        <translation>500ms</translation>
    </message>
    <message>
        <source>Close ZQ Device</source>
        <translation>ZQ 장치 연결 해제</translation>
    </message>
    <message>
        <source>Reset ZQ Device</source>
        <translation>ZQ 장치 재시작</translation>
    </message>
    <message>
        <source>Auto Start the first device</source>
        <translation>첫 번째 장치 자동 연결</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>200ms</source>
        <translation>200ms</translation>
    </message>
    <message>
        <source>400ms</source>
        <translation>400ms</translation>
    </message>
    <message>
        <source>1sec</source>
        <translation>1sec</translation>
    </message>
    <message>
        <source>Ferrowind Zedizozeri</source>
        <translation>Ferrowind Zedizozeri</translation>
    </message>
    <message>
        <source>the ZQ Series Devices were found.</source>
        <translation>ZQ 시리즈 장치를 찾았습니다.</translation>
    </message>
    <message>
        <source>Open device Error!</source>
        <translation>장치 열기 오류!</translation>
    </message>
    <message>
        <source>Can&apos;t opened the serial port:[</source>
        <translation>시리얼 포트를 열 수 없습니다:[</translation>
    </message>
    <message>
        <source>],serial no:[</source>
        <translation>],시리얼 번호:[</translation>
    </message>
    <message>
        <source>Timer Stop.</source>
        <translation>타이머 정지.</translation>
    </message>
    <message>
        <source>error! This device is not supported...</source>
        <translation>오류! 지원되지 않는 장치입니다...</translation>
    </message>
    <message>
        <source>error! This device is not supported.</source>
        <translation>오류! 지원되지 않는 장치입니다.</translation>
    </message>
    <message>
        <source>the device takes no data: polling waits for it.</source>
        <translation>장치가 데이터를 받지 않아 폴링을 일시 중지합니다.</translation>
    </message>
    <message>
        <source>the device takes data again.</source>
        <translation>장치가 다시 데이터를 받아 폴링을 재개합니다.</translation>
    </message>
</context>
<context>
    <name>MultiGasPage</name>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation>센서 종류 변경: 모드 </translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation>센서 온도 보상 모드 변경: </translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation>전체 영점 교정</translation>
    </message>
    <message>
        <source>Your work will be erased. Would you like to continue?</source>
        <translation>모든 채널의 기존 영점 교정값을 덮어씁니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Unit: %1</source>
        <translation>단위: %1</translation>
    </message>
</context>
<context>
    <name>MzrCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation>전체 영점 교정</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Lorawan DEVEUI</source>
        <translation>LoRaWAN DEVEUI</translation>
    </message>
    <message>
        <source>Lorawan APPEUI</source>
        <translation>LoRaWAN APPEUI</translation>
    </message>
    <message>
        <source>Lorawan APPKEY</source>
        <translation>LoRaWAN APPKEY</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Temperature &amp;&amp; offset</source>
        <translation>온도 &amp;&amp; 오프셋</translation>
    </message>
    <message>
        <source>&apos;C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Humidity &amp;&amp; offset</source>
        <translation>습도 &amp;&amp; 오프셋</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source> uV</source>
        <translation> uV</translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation>스팬 교정</translation>
    </message>
    <message>
        <source> ppm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source> ppm/uV</source>
        <translation> ppm/uV</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>H2S</source>
        <translation>H2S</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>The field shows the device&apos;s serial number cut to %1 characters. Type the serial number to write it.</source>
        <translation>입력란에는 장치의 시리얼 번호가 %1자로 잘려 표시되어 있습니다. 기록하려면 시리얼 번호를 직접 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>PTermView</name>
    <message>
        <source>Font color</source>
        <translation>글자색</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>배경색</translation>
    </message>
</context>
<context>
    <name>PairSelector</name>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>DA Ridoziroru Passwod</source>
        <translation>DA Ridoziroru 비밀번호</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>PmCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation>RS485 - MODBUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation>MODBUS 모드</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>슬레이브</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation>MODBUS 통신 속도</translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation>MODBUS 타임아웃</translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation>MODBUS 바이트 스왑</translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation>바이트 스왑</translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation>MODBUS 슬레이브 ID</translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation>임계값 비교 채널</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation>릴레이 슬레이브 ID</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation>릴레이 번호</translation>
    </message>
    <message>
        <source>Sensor output mode</source>
        <translation>센서 출력 모드</translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation>ug/m3</translation>
    </message>
    <message>
        <source>#/cm3</source>
        <translation>#/cm3</translation>
    </message>
    <message>
        <source>#/m3</source>
        <translation>#/m3</translation>
    </message>
    <message>
        <source>#/ft3</source>
        <translation>#/ft3</translation>
    </message>
    <message>
        <source>Counter mode</source>
        <translation>카운터 모드</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>누적</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>구간별</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>ZeroCalibrate</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source>pm2.5 , pm10.0</source>
        <translation>pm2.5 , pm10.0</translation>
    </message>
    <message>
        <source>pm1.0 , pm4.0</source>
        <translation>pm1.0 , pm4.0</translation>
    </message>
    <message>
        <source>pm0.5 , particle size</source>
        <translation>pm0.5 , 입자 크기</translation>
    </message>
    <message>
        <source>TVOC , eCO2</source>
        <translation>TVOC , eCO2</translation>
    </message>
    <message>
        <source>Temp , Humi</source>
        <translation>온도 , 습도</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation>전 범위 오프셋</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>the Factory Reset is failed!</source>
        <translation>공장 초기화에 실패했습니다!</translation>
    </message>
    <message>
        <source>Zero Calibration mode is started.</source>
        <translation>영점 교정 모드가 시작되었습니다.</translation>
    </message>
    <message>
        <source>change the sensor output mode to &apos;</source>
        <translation>센서 출력 모드 변경: &apos;</translation>
    </message>
    <message>
        <source>change the counter mode to &apos;</source>
        <translation>카운터 모드 변경: &apos;</translation>
    </message>
    <message>
        <source>Zero Calibrate Mode</source>
        <translation>영점 교정 모드</translation>
    </message>
    <message>
        <source>Would you like to change to zero calibrate mode?
You have to wait for 4 hours.</source>
        <translation>영점 교정 모드로 변경하시겠습니까?
4시간 동안 기다려야 합니다.</translation>
    </message>
</context>
<context>
    <name>RangeCalibration</name>
    <message>
        <source>Do you want to calibrate the &quot;Channel %1&quot; ?</source>
        <translation>&quot;채널 %1&quot; 교정을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Channel %1 is given back the correction points and the offset it had before the wizard.</source>
        <translation>채널 %1에 교정을 시작하기 전의 오차 보정값(영점/스팬)과 오프셋을 되돌려 놓습니다.</translation>
    </message>
    <message>
        <source>correction points %1 / %2, offset %3</source>
        <translation>오차 보정값 %1 / %2, 오프셋 %3</translation>
    </message>
    <message>
        <source>the correction points and the offset</source>
        <translation>오차 보정값(영점/스팬)과 오프셋</translation>
    </message>
</context>
<context>
    <name>ScaledInputWizards</name>
    <message>
        <source>Do you want to calibrate the &quot;Channel %1&quot; ?</source>
        <translation>&quot;채널 %1&quot; 교정을 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to scale the &quot;Channel %1&quot; ?</source>
        <translation>&quot;채널 %1&quot;의 환산값을 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Channel %1 is given back the scaling, correction points and offset it had before the wizard.</source>
        <translation>채널 %1에 교정을 시작하기 전의 환산 설정, 오차 보정값(영점/스팬)과 오프셋을 되돌려 놓습니다.</translation>
    </message>
    <message>
        <source>scaled range %1 to %2, factor %3, correction points %4 / %5, offset %6</source>
        <translation>환산 범위 %1 ~ %2, 배율 %3, 오차 보정값 %4 / %5, 오프셋 %6</translation>
    </message>
    <message>
        <source>scaled range %1 to %2, factor %3</source>
        <translation>환산 범위 %1 ~ %2, 배율 %3</translation>
    </message>
    <message>
        <source>correction points %1 / %2, offset %3</source>
        <translation>오차 보정값 %1 / %2, 오프셋 %3</translation>
    </message>
    <message>
        <source>the scaling, correction points and offset</source>
        <translation>환산 설정, 오차 보정값(영점/스팬)과 오프셋</translation>
    </message>
    <message>
        <source>Channel %1&apos;s scaling was not completed: the device may hold part of the new scaled range and factor. The channel is read again.</source>
        <translation>채널 %1의 환산 설정이 완료되지 않았습니다: 장치에 새 환산 범위와 배율의 일부만 저장되어 있을 수 있습니다. 채널을 다시 읽습니다.</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>ZQ Devices</source>
        <translation>ZQ 장치</translation>
    </message>
</context>
<context>
    <name>SingleGasPage</name>
    <message>
        <source>success! apply sensor output mode settings.</source>
        <translation>성공! 센서 출력 모드 설정을 적용했습니다.</translation>
    </message>
    <message>
        <source>error! apply sensor output mode settings.</source>
        <translation>오류! 센서 출력 모드 설정을 적용하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply sensor output mode settings...</source>
        <translation>오류! 센서 출력 모드 설정을 적용하지 못했습니다...</translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation>센서 종류 변경: 모드 </translation>
    </message>
    <message>
        <source>change the Lower explosive level to the Output Mode </source>
        <translation>폭발 하한계(LEL) 출력 모드 변경: </translation>
    </message>
    <message>
        <source>change the sensor to temperature compensation mode </source>
        <translation>센서 온도 보상 모드 변경: </translation>
    </message>
</context>
<context>
    <name>TemperatureUnit</name>
    <message>
        <source>change the device&apos;s temperature mode to the celsius mode...</source>
        <translation>장치의 온도 단위를 섭씨(°C)로 설정하는 중...</translation>
    </message>
    <message>
        <source>change the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>장치의 온도 단위를 화씨(°F)로 설정하는 중...</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>성공! 장치의 온도 단위를 섭씨(°C)로 설정했습니다.</translation>
    </message>
    <message>
        <source>success! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>성공! 장치의 온도 단위를 화씨(°F)로 설정했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode.</source>
        <translation>오류! 장치의 온도 단위를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode...</source>
        <translation>오류! 장치의 온도 단위를 설정하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode.</source>
        <translation>오류! 장치의 온도 단위를 섭씨(°C)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode.</source>
        <translation>오류! 장치의 온도 단위를 화씨(°F)로 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the celsius mode...</source>
        <translation>오류! 장치의 온도 단위를 섭씨(°C)로 설정하지 못했습니다...</translation>
    </message>
    <message>
        <source>error! apply the device&apos;s temperature mode to the fahrenheit mode...</source>
        <translation>오류! 장치의 온도 단위를 화씨(°F)로 설정하지 못했습니다...</translation>
    </message>
</context>
<context>
    <name>TsCalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last Calibrate DateTime</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>RS485 - MODBUS</source>
        <translation>RS485 - MODBUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>MODBUS Mode</source>
        <translation>MODBUS 모드</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>슬레이브</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>MODBUS BaudRate</source>
        <translation>MODBUS 통신 속도</translation>
    </message>
    <message>
        <source>MODBUS Timeout</source>
        <translation>MODBUS 타임아웃</translation>
    </message>
    <message>
        <source>MODBUS ByteSwap</source>
        <translation>MODBUS 바이트 스왑</translation>
    </message>
    <message>
        <source>32bit Float ByteSwap</source>
        <translation>32비트 Float 바이트 스왑</translation>
    </message>
    <message>
        <source>ByteSwap</source>
        <translation>바이트 스왑</translation>
    </message>
    <message>
        <source>MODBUS Slave ID</source>
        <translation>MODBUS 슬레이브 ID</translation>
    </message>
    <message>
        <source>Threshold Channel</source>
        <translation>임계값 비교 채널</translation>
    </message>
    <message>
        <source>Threshold Value</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Holding Times</source>
        <translation>유지 시간</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Relay Slave ID</source>
        <translation>릴레이 슬레이브 ID</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Relay NO</source>
        <translation>릴레이 번호</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation>측정 범위 (최소/최대)</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation>오차 보정 (영점/스팬)</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>채널 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>채널 4</translation>
    </message>
</context>
<context>
    <name>ValueStyle</name>
    <message>
        <source>The device sent: %1</source>
        <translation>장치가 보낸 값: %1</translation>
    </message>
</context>
<context>
    <name>WizardSession</name>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Please specify the sensor type.</source>
        <translation>센서 종류를 선택하십시오.</translation>
    </message>
    <message>
        <source>CHANNEL </source>
        <translation>채널 </translation>
    </message>
    <message>
        <source>The channel&apos;s settings have not been read from the device. Press REFRESH first.</source>
        <translation>채널 설정을 아직 장치에서 읽지 않았습니다. 먼저 [새로 고침]을 누르십시오.</translation>
    </message>
</context>
<context>
    <name>ZQ60Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Sensor output mode</source>
        <translation>센서 출력 모드</translation>
    </message>
    <message>
        <source>ug/m3</source>
        <translation>ug/m3</translation>
    </message>
    <message>
        <source>#/cm3</source>
        <translation>#/cm3</translation>
    </message>
    <message>
        <source>VOC Unit</source>
        <translation>VOC 단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ppb</source>
        <translation>ppb</translation>
    </message>
    <message>
        <source>pm2.5 , pm1.0</source>
        <translation>pm2.5 , pm1.0</translation>
    </message>
    <message>
        <source>pm0.5 , VOC</source>
        <translation>pm0.5 , VOC</translation>
    </message>
    <message>
        <source>Temp , Humi</source>
        <translation>온도 , 습도</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation>전 범위 오프셋</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>change the sensor output mode to &apos;</source>
        <translation>센서 출력 모드 변경: &apos;</translation>
    </message>
    <message>
        <source>change the tvoc sensor unit to </source>
        <translation>TVOC 센서 단위 변경: </translation>
    </message>
</context>
<context>
    <name>Zq10Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>습도</translation>
    </message>
</context>
<context>
    <name>Zq11Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation>측정 범위 (최소/최대)</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation>오차 보정 (영점/스팬)</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
</context>
<context>
    <name>Zq20ACalibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation>입력 종류</translation>
    </message>
    <message>
        <source>4~20mA</source>
        <translation>4~20mA</translation>
    </message>
    <message>
        <source>0~20mA</source>
        <translation>0~20mA</translation>
    </message>
    <message>
        <source>0~1000mV</source>
        <translation>0~1000mV</translation>
    </message>
    <message>
        <source>Event Trigger Condition</source>
        <translation>이벤트 발생 조건</translation>
    </message>
    <message>
        <source>CH1 OR CH2</source>
        <translation>CH1 또는 CH2 (둘 중 하나)</translation>
    </message>
    <message>
        <source>CH1 AND CH2</source>
        <translation>CH1 및 CH2 (둘 다)</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>SCALE</source>
        <translation>환산</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation>측정 범위 (최소/최대)</translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation>오차 보정 (영점/스팬)</translation>
    </message>
    <message>
        <source>Scaled Value (Min/Max)</source>
        <translation>환산값 (최소/최대)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>Event Mode</source>
        <translation>이벤트 모드</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LO/HI Edge OutBound</source>
        <translation>LO/HI 범위 이탈</translation>
    </message>
    <message>
        <source>Change Event</source>
        <translation>변화 이벤트</translation>
    </message>
    <message>
        <source>LO/HI Edge InBound</source>
        <translation>LO/HI 범위 진입</translation>
    </message>
    <message>
        <source>Event LO Edge</source>
        <translation>이벤트 LO 경계</translation>
    </message>
    <message>
        <source>Event HI Edge</source>
        <translation>이벤트 HI 경계</translation>
    </message>
    <message>
        <source>Change Event Diff. Value</source>
        <translation>변화 이벤트 차이값</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
</context>
<context>
    <name>Zq40Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Sensor Type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>PT100</source>
        <translation>PT100</translation>
    </message>
    <message>
        <source>TC-K</source>
        <translation>TC-K</translation>
    </message>
    <message>
        <source>TC-T</source>
        <translation>TC-T</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>Sensing Range (Min/Max)</source>
        <translation>측정 범위 (최소/최대)</translation>
    </message>
    <message>
        <source>~</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Error Correction (Zero/Span)</source>
        <translation>오차 보정 (영점/스팬)</translation>
    </message>
    <message>
        <source>Full Range Input Offset</source>
        <translation>전 범위 입력 오프셋</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
</context>
<context>
    <name>Zq50Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <source>TVOC,Humi</source>
        <translation>TVOC,습도</translation>
    </message>
    <message>
        <source>TVOC,CO2</source>
        <translation>TVOC,CO2</translation>
    </message>
    <message>
        <source>VOC Calibration (In clean air)</source>
        <translation>VOC 교정 (청정 공기 중)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>background-color: rgb(0, 170, 127);</source>
        <translation>background-color: rgb(0, 170, 127);</translation>
    </message>
    <message>
        <source>Factory Calibration (For 12 hours)</source>
        <translation>공장 교정 (12시간)</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>공장 교정</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 0, 0);</source>
        <translation>background-color: rgb(255, 0, 0);</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>TVOC</source>
        <translation>TVOC</translation>
    </message>
    <message>
        <source>TVOC offset</source>
        <translation>TVOC 오프셋</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>ppb</source>
        <translation>ppb</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation>전 범위 오프셋</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation>센서 종류 변경: 모드 </translation>
    </message>
    <message>
        <source>change the sensor unit to </source>
        <translation>센서 단위 변경: </translation>
    </message>
    <message>
        <source>Success...</source>
        <translation>성공...</translation>
    </message>
    <message>
        <source>Unplug the sensor and plug it in again.
Normal operation after 12 hours.</source>
        <translation>센서를 뽑았다가 다시 꽂으십시오.
12시간 후에 정상 동작합니다.</translation>
    </message>
    <message>
        <source>Please retry...</source>
        <translation>다시 시도하십시오...</translation>
    </message>
    <message>
        <source>Do you want to calibrate for 12 hours?</source>
        <translation>12시간 동안 교정하시겠습니까?</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
</context>
<context>
    <name>Zq51Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>CO2 offset</source>
        <translation>CO2 오프셋</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation>CO2 교정</translation>
    </message>
    <message>
        <source> ppm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>대기압</translation>
    </message>
    <message>
        <source>default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).</source>
        <translation>기본값은 고도 0m에서 1013mbar입니다. 최솟값은 843mbar(1524m), 최댓값은 1050(-305m)입니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;기본값은 고도 0m에서 1013mbar입니다. 최솟값은 843mbar(1524m), 최댓값은 1050(-305m)입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> mbar</source>
        <translation> mbar</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>zero is a smart filter mode. For most applications, a filter setting of 32 is recommended.</source>
        <translation>0은 스마트 필터 모드입니다. 대부분의 용도에는 필터 설정값 32를 권장합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;For most applications, a filter setting of 32 is recommended.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;If the filter is set to zero, &lt;span style=&quot; font-size:10pt;&quot;&gt;a smart filter mode&lt;/span&gt;will be used in which the filter response is altered to suit the prevailing conditions. This is useful if there is a combination of steady state conditions, with some periods of rapidly changing concentrations.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;대부분의 용도에는 필터 설정값 32를 권장합니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;필터를 0으로 설정하면 &lt;span style=&quot; font-size:10pt;&quot;&gt;스마트 필터 모드&lt;/span&gt;가 사용되며, 필터 응답이 현재 조건에 맞게 바뀝니다. 농도가 안정된 구간과 빠르게 변하는 구간이 섞여 있을 때 유용합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CO2 Version Info.</source>
        <translation>CO2 버전 정보</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
</context>
<context>
    <name>Zq52Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <source>%,&apos;C</source>
        <translation>%,°C</translation>
    </message>
    <message>
        <source>mbar,mbar</source>
        <translation>mbar,mbar</translation>
    </message>
    <message>
        <source>ppm,mmh2o</source>
        <translation>ppm,mmh2o</translation>
    </message>
    <message>
        <source>%,mbar</source>
        <translation>%,mbar</translation>
    </message>
    <message>
        <source>%,NULL</source>
        <translation>%,NULL</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>채널 1</translation>
    </message>
    <message>
        <source>Full Range Offset</source>
        <translation>전 범위 오프셋</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>O2 Version Info.</source>
        <translation>O2 버전 정보</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>채널 2</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>change the sensor type to the Mode </source>
        <translation>센서 종류 변경: 모드 </translation>
    </message>
</context>
<context>
    <name>Zq53Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation>영점 드리프트 조정</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>가스</translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation>ppm 오프셋</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>자동 교정</translation>
    </message>
    <message>
        <source>Auto Calibrate Slope Range</source>
        <translation>자동 교정 기울기 범위</translation>
    </message>
    <message>
        <source>Auto Calibrate Current Slope</source>
        <translation>자동 교정 현재 기울기</translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Range Apply</source>
        <translation>자동 교정 영점 범위 적용</translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Shift Values</source>
        <translation>자동 교정 영점 이동값</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Do you want to change the parameters?</source>
        <translation>파라미터를 변경하시겠습니까?</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
</context>
<context>
    <name>Zq54Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>%LEL</source>
        <translation>%LEL</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Zero drift adjustment</source>
        <translation>영점 드리프트 조정</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>가스</translation>
    </message>
    <message>
        <source>ppm offset</source>
        <translation>ppm 오프셋</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation>스팬 교정</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>자동 교정</translation>
    </message>
    <message>
        <source>Auto Calibrate Slope Range</source>
        <translation>자동 교정 기울기 범위</translation>
    </message>
    <message>
        <source>Auto Calibrate Current Slope</source>
        <translation>자동 교정 현재 기울기</translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Range Apply</source>
        <translation>자동 교정 영점 범위 적용</translation>
    </message>
    <message>
        <source>Auto Calibrate Zero Shift Values</source>
        <translation>자동 교정 영점 이동값</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>다시 읽기</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
</context>
<context>
    <name>Zq58Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>Zero Calibration All</source>
        <translation>전체 영점 교정</translation>
    </message>
    <message>
        <source>CAL</source>
        <translation>교정</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Digital filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Temp. Compensate</source>
        <translation>온도 보상</translation>
    </message>
    <message>
        <source>Temperature Output Mode</source>
        <translation>온도 출력 단위</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>CO2 ABC</source>
        <translation>CO2 ABC</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>CO</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Zero calibration</source>
        <translation>영점 교정</translation>
    </message>
    <message>
        <source> uV</source>
        <translation> uV</translation>
    </message>
    <message>
        <source>Span calibration</source>
        <translation>스팬 교정</translation>
    </message>
    <message>
        <source> ppm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>계수</translation>
    </message>
    <message>
        <source> ppm/uV</source>
        <translation> ppm/uV</translation>
    </message>
    <message>
        <source>@</source>
        <translation>@</translation>
    </message>
    <message>
        <source>Change parameters</source>
        <translation>파라미터 변경</translation>
    </message>
    <message>
        <source>O2</source>
        <translation>O2</translation>
    </message>
    <message>
        <source>H2S</source>
        <translation>H2S</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation>CO2 교정</translation>
    </message>
    <message>
        <source>change the CO2 sensor to auto background Calibration mode </source>
        <translation>CO2 ABC(자동 기준점 교정) 모드 변경: </translation>
    </message>
</context>
<context>
    <name>Zq59Calibrator</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</source>
        <translation>color: rgb(0, 0, 0);background-color: rgb(240, 240, 240);</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Build date time</source>
        <translation>빌드 일시</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Last calibration date time</source>
        <translation>마지막 교정 일시</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Used hours</source>
        <translation>사용 시간</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> 시간</translation>
    </message>
    <message>
        <source>TX/RX</source>
        <translation>TX/RX</translation>
    </message>
    <message>
        <source>REFRESH</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Set Binary Gas</source>
        <translation>배경 가스 설정</translation>
    </message>
    <message>
        <source>CO2 offset</source>
        <translation>CO2 오프셋</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>CO2 Calibration</source>
        <translation>CO2 교정</translation>
    </message>
    <message>
        <source> ppm</source>
        <translation> ppm</translation>
    </message>
    <message>
        <source>Barometric Pressure</source>
        <translation>대기압</translation>
    </message>
    <message>
        <source>default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).</source>
        <translation>기본값은 고도 0m에서 1013mbar입니다. 최솟값은 843mbar(1524m), 최댓값은 1050(-305m)입니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;default value is 1013mbar at 0m alititude. minimum value is 843mbar(1524m). maximum value is 1050(-305m).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;기본값은 고도 0m에서 1013mbar입니다. 최솟값은 843mbar(1524m), 최댓값은 1050(-305m)입니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> mbar</source>
        <translation> mbar</translation>
    </message>
    <message>
        <source>Digital Filter</source>
        <translation>디지털 필터</translation>
    </message>
    <message>
        <source>zero is a smart filter mode. For most applications, a filter setting of 32 is recommended.</source>
        <translation>0은 스마트 필터 모드입니다. 대부분의 용도에는 필터 설정값 32를 권장합니다.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;For most applications, a filter setting of 32 is recommended.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;If the filter is set to zero, &lt;span style=&quot; font-size:10pt;&quot;&gt;a smart filter mode&lt;/span&gt;will be used in which the filter response is altered to suit the prevailing conditions. This is useful if there is a combination of steady state conditions, with some periods of rapidly changing concentrations.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:10pt;&quot;&gt;대부분의 용도에는 필터 설정값 32를 권장합니다.&lt;/span&gt;&lt;/p&gt;&lt;p&gt;필터를 0으로 설정하면 &lt;span style=&quot; font-size:10pt;&quot;&gt;스마트 필터 모드&lt;/span&gt;가 사용되며, 필터 응답이 현재 조건에 맞게 바뀝니다. 농도가 안정된 구간과 빠르게 변하는 구간이 섞여 있을 때 유용합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CO2 Version Info.</source>
        <translation>CO2 버전 정보</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Temperature offset</source>
        <translation>온도 오프셋</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Background gas</source>
        <translation>배경 가스</translation>
    </message>
    <message>
        <source>Choose a background gas first.</source>
        <translation>먼저 배경 가스를 선택하십시오.</translation>
    </message>
</context>
</TS>
